// Opening the read me and the web page through the desktop as it is: Qt's
// own services of an X desktop, which hand documents and web pages to
// xdg-open. Without one, the user is told that nothing could open them.

#include "shell/ohjetiedosto.h"
#include "shell/ui/desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>
#include "qstringprinter.h"

namespace {

// Sets an environment variable for the life of the object.
class Setting {
public:
    Setting(const char* name, const QByteArray& value)
        : m_name(name)
        , m_was(qgetenv(name))
        , m_set(qEnvironmentVariableIsSet(name))
    {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~Setting() { m_set ? qputenv(m_name, m_was) : qunsetenv(m_name); }

private:
    const char* m_name;
    QByteArray m_was;
    bool m_set;
};

TEST(Opener, NoProgramToOpenDocumentsIsTheCauseSaidAndOneThereIsUsed)
{
    QTemporaryDir tools;
    ASSERT_TRUE(tools.isValid());
    const Setting noBrowser("BROWSER", QByteArray());
    const Setting noDefaultBrowser("DEFAULT_BROWSER", QByteArray());
    const QUrl document = QUrl::fromLocalFile(tools.filePath(QStringLiteral("Plexiva readme.rtf")));
    const QUrl page(QStringLiteral("https://www.plexiva.example/"));
    {
        // Nothing on the search path that opens anything (Qt keeps a
        // launcher once found, so this comes first).
        const Setting path("PATH", QFile::encodeName(tools.path()));
        for (const QUrl& url : {document, page}) {
            QString why;
            EXPECT_FALSE(Desktop().openUrl(url, why)) << url.toString().toStdString();
            EXPECT_EQ(why, ohjetiedosto::noOpenerCause()) << url.toString().toStdString();
        }
    }

    // A stand-in xdg-open that notes what it is asked to open.
    const QString log = tools.filePath(QStringLiteral("opened"));
    QFile opener(tools.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >>'" + QFile::encodeName(log) + "'\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const Setting path("PATH", QFile::encodeName(tools.path()) + ":/usr/bin:/bin");
    QString why;
    EXPECT_TRUE(Desktop().openUrl(document, why));
    EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    QFile opened(log);
    for (int i = 0; i < 100 && !opened.exists(); ++i)
        QThread::msleep(50);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll().trimmed(), document.toEncoded());
}

} // namespace
