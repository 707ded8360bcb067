#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

// Counts the presses of Return and Enter that reach an object (itself, or
// passed on to it by a child that left them), and among them the repeats of
// a held key. Watches from construction on.
class ReturnPresses : public QObject {
public:
    explicit ReturnPresses(QObject* watched);
    int presses = 0;
    int repeats = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A test that starts and ends with no window open and the application as
// at a fresh start.
class FreshRunTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A start as the program makes it: a fresh run, the preference file read,
// then the first main window (shown; not yet activated).
Window1* startRun();

// Quits through the event loop, as the Quit command does, then closes and
// deletes what is left open.
void quitRun();

// A new main window, shown and activated (settled).
Window1* openMainWindow();

// Runs every test (GoogleTest already initialised) with the application
// object and a configuration folder of the run's own, so that no test
// touches the user's, and with no printer but a print server the run names
// (CUPS_SERVER); returns the exit status.
int runTestsWithApplication(int& argc, char** argv);

} // namespace uitest

#include "shell/ui/desktop.h"

#include <QPageLayout>
#include <QPrinter>
#include <QStringList>
#include <functional>
#include <optional>

class QPrinter;

namespace uitest {

// A desktop that records what the program asked of it instead of showing
// anything. Installed for the lifetime of the object.
class RecordingDesktop : public Desktop {
public:
    RecordingDesktop() { setDesktop(this); }
    ~RecordingDesktop() override { setDesktop(nullptr); }

    void message(QWidget*, const QString& text) override { messages << text; }
    // Opening a document or page: recorded; the system takes it unless
    // `opens` is false.
    void openUrl(const QUrl& url, const std::function<void(const QString& why)>& notOpened) override
    {
        opened << url;
        if (!opens)
            notOpened(QString());
    }
    void about(QWidget*) override { ++abouts; }
    // The page setup dialog: `onPageSetup` plays the user (changes the
    // printer's setup, answers whether it was confirmed); none cancels.
    // With `qtPageSetup`, Qt's own dialog shows instead, for the printer
    // set to print to a PDF file, so that it lists the same papers whatever
    // printers the machine has; the test then plays the user in it.
    bool pageSetup(QPrinter& printer, bool& paperChosen) override
    {
        ++pageSetups;
        if (qtPageSetup) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            return Desktop::pageSetup(printer, paperChosen);
        }
        return play(onPageSetup, printer, paperChosen);
    }
    // The print dialog: `onPrintDialog` plays the user (chooses where the
    // print goes, answers whether it was confirmed); none cancels.
    bool printDialog(QPrinter& printer, bool& paperChosen) override
    {
        ++printDialogs;
        return play(onPrintDialog, printer, paperChosen);
    }
    // The screens: `screenAreas` when set, else the real ones.
    QList<QRect> screens() const override { return screenAreas ? *screenAreas : Desktop::screens(); }

    QStringList messages;
    QList<QUrl> opened;
    bool opens = true;
    int abouts = 0;
    int pageSetups = 0;
    int printDialogs = 0;
    std::function<bool(QPrinter&)> onPageSetup;
    bool qtPageSetup = false;
    std::function<bool(QPrinter&)> onPrintDialog;
    // Whether the user chose the paper in a dialog, as the dialogs report
    // it: this when set (a dialog may change the paper by itself), else
    // whether the dialog's stand-in changed the printer's paper,
    // orientation or margins.
    std::optional<bool> userChoosesPaper;
    std::optional<QList<QRect>> screenAreas;

private:
    bool play(const std::function<bool(QPrinter&)>& user, QPrinter& printer, bool& paperChosen) const
    {
        const QPageLayout before = printer.pageLayout();
        const bool confirmed = user ? user(printer) : false;
        paperChosen = userChoosesPaper.value_or(!printer.pageLayout().isEquivalentTo(before));
        return confirmed;
    }
};

} // namespace uitest
