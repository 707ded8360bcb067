#pragma once

#include <QString>
#include <QTemporaryDir>

class Window1;

namespace uitest {

// A fresh configuration folder for the preference file of one test.
class PreferenceFolder {
public:
    PreferenceFolder();
    ~PreferenceFolder();
    QString filePath() const;
    void write(const QByteArray& content) const;
    QByteArray read() const;
    bool exists() const;

private:
    QTemporaryDir m_dir;
};

// Closes and deletes every window the application has open, so that each
// test starts with none.
void closeAllWindows();

// Runs the event loop until nothing more is queued (deferred deletes too).
void settle();

} // namespace uitest
