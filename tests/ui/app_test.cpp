#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"
#include "uitestsupport.h"

#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class AppRun : public uitest::FreshRunTest {
protected:
    static Window1* start() { return uitest::startRun(); }
    static void quit() { uitest::quitRun(); }

    uitest::PreferenceFolder prefs;
};

TEST_F(AppRun, FirstStartWithoutAFileThenQuitWritesTheInitialValues)
{
    ASSERT_FALSE(prefs.exists());
    start();
    EXPECT_EQ(App().ikkunantop, 0);
    EXPECT_FALSE(App().mitattuumina);
    EXPECT_EQ(App().arkkimitat[4][0], 841);
    EXPECT_EQ(App().arkkimitat[4][1], 1189);
    EXPECT_EQ(App().arkkimitat[9][1], 1414);
    ASSERT_NE(App().b64, nullptr);
    quit();
    const QList<QByteArray> lines = prefs.read().split('\n');
    // The nine settings and the main window's model page and per-model values.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[3], "arkkimargi\t0\t0\t0\t0");
    EXPECT_EQ(lines[7], "taittovalinta\t0");
    EXPECT_TRUE(lines[8].startsWith("sivukohtaiset\t"));
}

TEST_F(AppRun, QuitWritesOnceAndClosingAWindowWritesNothing)
{
    Window1* first = start();
    auto* second = new Window1;
    second->show();
    second->close();
    uitest::settle();
    EXPECT_EQ(App().preferenceWrites(), 0);
    EXPECT_FALSE(prefs.exists());
    EXPECT_EQ(App().mainWindows(), QList<Window1*>{first});
    quit();
    EXPECT_EQ(App().preferenceWrites(), 1);
    App().Event_Close();
    EXPECT_EQ(App().preferenceWrites(), 1);
}

TEST_F(AppRun, CustomSizesSurviveNewWindowsClosingTheFirstAndQuitting)
{
    Window1* first = start();
    App().omatArkkimitatLisaaTietue("500", "700", "Poster", "", "");
    auto* second = new Window1; // File > New
    second->show();
    EXPECT_EQ(second->arkkimittataulu()->rowCount(), 1);
    EXPECT_EQ(second->arkkimittataulu()->cell(0, 0), "Poster");
    first->close();
    uitest::settle();
    App().omatArkkimitatLisaaTietue("90", "50", "Card", "3.5", "2");
    EXPECT_EQ(second->arkkimittataulu()->rowCount(), 2);
    second->close();
    uitest::settle();
    ASSERT_TRUE(App().mainWindows().isEmpty());
    quit(); // with no main window open
    EXPECT_TRUE(prefs.read().endsWith(QStringLiteral(u"\nomatmitat\t500&700&Poster&&\u00a790&50&Card&3.5&2").toUtf8()));

    Window1* again = start();
    ASSERT_EQ(again->arkkimittataulu()->rowCount(), 2);
    EXPECT_EQ(again->arkkimittataulu()->cell(0, 0), "Poster");
    EXPECT_EQ(again->arkkimittataulu()->cell(1, 3), "3.5");
    // The empty inch fields of the first size were computed when read back.
    EXPECT_EQ(again->arkkimittataulu()->cell(0, 3), "19.68503937"); // 500 / 25.4
}

TEST_F(AppRun, StoreChangesReachEveryOpenMainWindow)
{
    Window1* first = start();
    auto* second = new Window1;
    App().omatArkkimitatLisaaTietue("1", "2", "X", "3", "4");
    for (Window1* w : {first, second}) {
        ASSERT_EQ(w->arkkimittataulu()->rowCount(), 1);
        EXPECT_EQ(w->arkkimittataulu()->cell(0, 4), "4");
    }
    App().omatArkkiMitatTyhjenna();
    EXPECT_EQ(first->arkkimittataulu()->rowCount(), 0);
    EXPECT_EQ(second->arkkimittataulu()->rowCount(), 0);
    EXPECT_TRUE(App().taulustringina("omatarkkimitat").isEmpty());
    App().omatArkkimitatLisaaTietue("1", "2", "X", "3", "4");
    EXPECT_TRUE(App().taulustringina("something else").isEmpty());
    EXPECT_EQ(App().taulustringina("omatarkkimitat"), "1&2&X&3&4");
}

TEST_F(AppRun, StoredSettingsAreReadBeforeTheFirstWindowOpens)
{
    prefs.write(QStringLiteral(u"ZQ\u2211\u25CA.v0\nikkunanpaikat\t120\t40\nmitattuumina\t1\nnimitykset\t2").toUtf8());
    start();
    EXPECT_EQ(App().ikkunantop, 120);
    EXPECT_EQ(App().ikkunanleft, 40);
    EXPECT_TRUE(App().mitattuumina);
    EXPECT_EQ(App().puoltennimet, 2);
    // A hand-added key is gone after the next quit.
    quit();
    EXPECT_TRUE(prefs.read().contains("ikkunanpaikat\t120\t40"));
    EXPECT_TRUE(prefs.read().contains("mitattuumina\t1"));
}

// What the program writes to standard error while `body` runs (through a
// pipe, which no file-size limit cuts short; a short message fits its buffer).
template <class Body>
QByteArray standardErrorOf(Body body)
{
    int ends[2];
    if (pipe(ends) != 0)
        return "(standard error not captured)";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    body();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    QByteArray said;
    char buffer[512];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    close(ends[0]);
    return said;
}

TEST_F(AppRun, AQuitThatCannotWriteThePreferencesKeepsTheOldFileAndSaysSo)
{
    prefs.write(QStringLiteral(u"ZQ\u2211\u25CA.v0\nikkunanpaikat\t120\t40\nmitattuumina\t1\nnimitykset\t2").toUtf8());
    const QByteArray old = prefs.read();
    start();
    App().omatArkkimitatLisaaTietue("500", "700", "Poster", "19.7", "27.6");
    App().puoltennimet = 1;

    // The disk fills up after 32 bytes of the new file.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 32;
    setrlimit(RLIMIT_FSIZE, &small);
    const QByteArray said = standardErrorOf([] { quit(); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(App().preferenceWrites(), 1);
    EXPECT_EQ(prefs.read(), old);
    EXPECT_TRUE(said.startsWith("Plexiva: could not write " + prefs.filePath().toUtf8() + ": ")) << said.constData();
}

} // namespace
