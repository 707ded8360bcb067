/*
 * Helpers that bring the application to a known state between tests: a temporary preference
 * folder, event-loop settling, window teardown, and the run's start and quit. closeAllWindows
 * queues deleteLater and relies on settle to carry the deletes out. runTestsWithApplication sets
 * the environment before the application object exists.
 */
#include "uitestsupport.h"

#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace uitest {

PreferenceFolder::PreferenceFolder()
{
    // Points the preference file into the temporary folder for this object's lifetime; the
    // destructor clears it with an empty path.
    App().setPreferenceDirectory(m_dir.path());
}

PreferenceFolder::~PreferenceFolder()
{
    App().setPreferenceDirectory(QString());
}

QString PreferenceFolder::filePath() const
{
    return App().preferenceFilePath();
}

void PreferenceFolder::write(const QByteArray& content) const
{
    QFile f(filePath());
    // ASSERT_TRUE here returns only from write, not from the calling test, so a failed open just
    // leaves nothing written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray PreferenceFolder::read() const
{
    QFile f(filePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool PreferenceFolder::exists() const
{
    return QFile::exists(filePath());
}

void settle()
{
    // Several rounds, so that events posted while earlier ones are handled, such as deletes queued
    // by a close, are carried out too.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

ReturnPresses::ReturnPresses(QObject* watched)
{
    watched->installEventFilter(this);
}

bool ReturnPresses::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ++presses;
            repeats += key->isAutoRepeat() ? 1 : 0;
        }
    }
    // Returning false lets the key still reach the watched object; the filter only counts.
    return false;
}

void closeAllWindows()
{
    for (QWidget* w : App().windows()) {
        w->close();
        // Unregistered at once, so the window is no longer listed while its deletion is still
        // pending.
        App().unregisterWindow(w);
        w->deleteLater();
    }
    settle();
}

void FreshRunTest::SetUp()
{
    closeAllWindows();
    App().resetForNewRun();
}

void FreshRunTest::TearDown()
{
    closeAllWindows();
    App().resetForNewRun();
}

Window1* startRun()
{
    App().resetForNewRun();
    App().Event_Open();
    return Window1::implicitInstance();
}

void quitRun()
{
    // Quit is queued before exec starts, so the loop handles what is already queued and then
    // returns.
    QTimer::singleShot(0, &App(), &QCoreApplication::quit);
    App().exec();
    closeAllWindows();
}

Window1* openMainWindow()
{
    auto* w = new Window1;
    w->show();
    settle();
    return w;
}

int runTestsWithApplication(int& argc, char** argv)
{
    // The folder lives until every test has run, and XDG_CONFIG_HOME points at it before the
    // application is constructed.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // Nor the machine's printers: unless the run names a print server of its
    // own (tests/printer/with-printer.sh does), the tests see no printer, so
    // that they hold whatever printers the machine has.
    if (!qEnvironmentVariableIsSet("CUPS_SERVER"))
        qputenv("CUPS_SERVER", "/dev/null/no-print-server");
    app application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    const int rc = RUN_ALL_TESTS();
    closeAllWindows();
    return rc;
}

} // namespace uitest
