#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"
#include "childrun.h"
#include "environment.h"
#include "uitestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class AppRun : public uitest::FreshRunTest {
protected:
    static Window1* start() { return uitest::startRun(); }
    static void quit() { uitest::quitRun(); }

    uitest::PreferenceFolder prefs;
};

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

// A first start finds no preference file: in its configuration folder, or
// because the account has no configuration folder yet (no ~/.config, or an
// XDG_CONFIG_HOME not yet made). Either way it says nothing and starts with
// the initial values, and the quit makes what is missing and writes them.
TEST_F(AppRun, FirstStartWithoutAFileThenQuitWritesTheInitialValues)
{
    const QString home = QFileInfo(prefs.filePath()).path();
    struct Case {
        const char* label;
        QString folder;                        // the program's own choice, when empty
        std::optional<QByteArray> configHome;  // XDG_CONFIG_HOME; nothing: not set
        QByteArray userHome;                   // HOME
        QString written;                       // where the file is written
    };
    const QByteArray runsConfigHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray runsHome = qgetenv("HOME");
    const Case cases[] = {
        {"a configuration folder without the file", home, runsConfigHome, runsHome, home + "/PlexivaPref"},
        {"no XDG_CONFIG_HOME yet", {}, QFile::encodeName(home + "/xdg/config"), runsHome,
            home + "/xdg/config/PlexivaPref"},
        {"no ~/.config yet", {}, std::nullopt, QFile::encodeName(home + "/user"), home + "/user/.config/PlexivaPref"},
    };
    ASSERT_TRUE(QDir().mkpath(home + "/user"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const testsupport::EnvironmentSetting configHome("XDG_CONFIG_HOME", c.configHome.value_or(QByteArray()));
        const testsupport::EnvironmentSetting userHome("HOME", c.userHome);
        App().setPreferenceDirectory(c.folder);
        ASSERT_EQ(App().preferenceFilePath(), c.written);
        ASSERT_FALSE(QFileInfo::exists(c.written));
        uitest::RecordingDesktop desktop;
        const QByteArray said = standardErrorOf([] { start(); });
        EXPECT_EQ(desktop.messages, QStringList()); // a file not there yet is no cause for a message
        EXPECT_FALSE(said.contains("Plexiva:")) << said.constData();
        EXPECT_EQ(App().ikkunantop, 0);
        EXPECT_FALSE(App().mitattuumina);
        EXPECT_EQ(App().arkkimitat[4][0], 841);
        EXPECT_EQ(App().arkkimitat[4][1], 1189);
        EXPECT_EQ(App().arkkimitat[9][1], 1414);
        ASSERT_NE(App().b64, nullptr);
        quit();
        EXPECT_EQ(desktop.messages, QStringList());
        QFile file(c.written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The nine settings and the main window's model page and per-model values.
        ASSERT_EQ(lines.size(), 11);
        EXPECT_EQ(lines[3], "arkkimargi\t0\t0\t0\t0");
        EXPECT_EQ(lines[7], "taittovalinta\t0");
        EXPECT_TRUE(lines[8].startsWith("sivukohtaiset\t"));
    }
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


const QByteArray kStoredFile
    = QStringLiteral(u"ZQ\u2211\u25CA.v0\nikkunanpaikat\t120\t40\nmitattuumina\t1\nnimitykset\t2\nomatmitat\t90&50&Card&3.5&2")
          .toUtf8();

// The message a lost save shows, up to its cause.
QString lostSaveMessage(const QString& path)
{
    return QStringLiteral("The settings of this run were not saved to \"%1\": ").arg(path);
}

TEST_F(AppRun, AQuitThatCannotWriteThePreferencesKeepsTheOldFileAndSaysSoOnScreen)
{
    struct Case {
        const char* label;
        QString folder;    // the configuration folder
        rlim_t limit;      // the file-size limit during the quit
        const char* cause; // part of what the user is told
    };
    const QString home = QFileInfo(prefs.filePath()).path();
    const Case cases[] = {
        {"a full disk", home, 32, ""},
        {"a folder that cannot be made", home + "/PlexivaPref/config", RLIM_INFINITY,
            "could not be created: Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        App().setPreferenceDirectory(home);
        prefs.write(kStoredFile);
        start();
        App().setPreferenceDirectory(c.folder);
        App().omatArkkimitatLisaaTietue("500", "700", "Poster", "19.7", "27.6");
        App().puoltennimet = 1;
        uitest::RecordingDesktop desktop;

        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = std::min(c.limit, saved.rlim_max);
        setrlimit(RLIMIT_FSIZE, &small);
        const QByteArray said = standardErrorOf([] { quit(); });
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);

        EXPECT_EQ(App().preferenceWrites(), 1);
        App().setPreferenceDirectory(home);
        EXPECT_EQ(prefs.read(), kStoredFile);
        const QString path = QDir(c.folder).filePath("PlexivaPref");
        const QByteArray line = "Plexiva: could not write " + path.toUtf8() + ": ";
        ASSERT_TRUE(said.startsWith(line)) << said.constData();
        const QString cause = QString::fromUtf8(said.mid(line.size()).trimmed());
        EXPECT_TRUE(cause.contains(c.cause)) << said.constData();
        EXPECT_EQ(desktop.messages, QStringList{lostSaveMessage(path) + cause + "."});
    }
}

// What a quit saves, the next start reads: settings that would make a file
// larger than any that a start reads are not saved; the file of the last
// quit stays byte for byte and is read at the next start, and the user is
// told why, on screen and on standard error. Custom sizes read without their
// inch texts have them added by the save; names as long as the fields take
// add up to as much through the editor alone.
TEST_F(AppRun, SettingsThatTheNextStartWouldNotReadAreNotSaved)
{
    struct Case {
        const char* label;
        QByteArray stored;
        int longNamesAdded; // in the run
        qsizetype sizes;    // read at each start
        const char* size;   // of the content that was not saved
    };
    QByteArray shortRecords;
    for (int i = 0; i < 35000; ++i)
        shortRecords += QStringLiteral(u"\u00a71&1&x").toUtf8();
    const Case cases[] = {
        {"sizes read without their inch texts", kStoredFile + shortRecords, 0, 35001, "1.2 MiB"},
        {"names as long as a field takes", kStoredFile, 45, 1, "1.4 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        prefs.write(c.stored);
        uitest::RecordingDesktop desktop;
        start();
        ASSERT_EQ(desktop.messages, QStringList());
        ASSERT_EQ(App().customSizes().size(), c.sizes);
        for (int i = 0; i < c.longNamesAdded; ++i)
            App().omatArkkimitatLisaaTietue("500", "700", QString(32767, QLatin1Char('a' + i % 26)), "19.7", "27.6");
        const QByteArray said = standardErrorOf([] { quit(); });
        EXPECT_EQ(prefs.read(), c.stored);
        EXPECT_EQ(QDir(QFileInfo(prefs.filePath()).path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                      | QDir::NoDotAndDotDot),
            QStringList{"PlexivaPref"});
        const QString cause = QStringLiteral("the new content would be %1, nearly all of it custom sizes, and a "
                                             "preference file of the program is never larger than 1 MiB; it was "
                                             "left as it is")
                                  .arg(QLatin1String(c.size));
        EXPECT_EQ(desktop.messages, QStringList{lostSaveMessage(prefs.filePath()) + cause + "."});
        EXPECT_TRUE(said.contains(("Plexiva: could not write " + prefs.filePath() + ": " + cause).toUtf8()))
            << said.constData();

        desktop.messages.clear();
        start();
        EXPECT_EQ(desktop.messages, QStringList());
        EXPECT_EQ(App().customSizes().size(), c.sizes);
        quit();
        App().omatArkkiMitatTyhjenna();
    }
}

// --- Starts and quits in a child process --------------------------------------------
//
// Where a start could hang, the quit needs an ordinary user's permissions, or
// the program must meet a file-size limit with the signal's default
// disposition, the test program is started again, running only the same
// test, which then starts the program, changes its settings and quits (see
// startAndQuitHere), telling the messages shown on its standard output.

constexpr const char* kChildFolder = "PLEXIVA_TEST_START_AND_QUIT_IN";
using childrun::kNobody;

bool isTheChild()
{
    return childrun::isTheChild(kChildFolder);
}

void startAndQuitHere()
{
    uitest::RecordingDesktop desktop;
    App().setPreferenceDirectory(qEnvironmentVariable(kChildFolder));
    uitest::startRun();
    App().puoltennimet = 1;
    App().omatArkkimitatLisaaTietue("500", "700", "Poster", "19.7", "27.6");
    uitest::quitRun();
    for (const QString& message : desktop.messages)
        std::printf("message: %s\n", qPrintable(message));
    std::fflush(stdout);
}

// Runs the current test again in a child process, with the configuration
// folder `folder`, which starts the program, changes its settings and quits.
childrun::Outcome startAndQuitInAChild(const QString& folder, childrun::How how)
{
    return childrun::runThisTest(kChildFolder, folder, how);
}

// What stands at a path, as a word.
QString kindOf(const QString& path)
{
    struct stat st{};
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "nothing";
    if (S_ISLNK(st.st_mode))
        return "link to " + QFileInfo(path).symLinkTarget();
    return S_ISREG(st.st_mode) ? "file" : S_ISFIFO(st.st_mode) ? "pipe" : S_ISCHR(st.st_mode) ? "device" : "other";
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A configuration folder of one test that an ordinary user may reach.
class ChildFolder : public childrun::Folder {
public:
    ChildFolder()
        : Folder(QStringLiteral("PlexivaPref"))
    {
    }
};

// A preference file that could not be read at the start is not written over
// at quit, and the user is told.
TEST_F(AppRun, AFileThatCouldNotBeReadIsLeftAsItIsAndTheUserIsTold)
{
    if (isTheChild())
        return startAndQuitHere();
    struct Case {
        const char* label;
        std::function<bool(const ChildFolder&)> make; // false: cannot be made here
        bool asNobody;
        const char* cause;
        QString kind;
        qint64 size = 0; // of a file too large to be read, which is looked at by its size
    };
    const auto writeFile = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(kStoredFile) == kStoredFile.size();
    };
    const Case cases[] = {
        {"a file its user may write but not read",
            [&](const ChildFolder& f) {
                // The folder and the file are the user's, so only the file's
                // mode keeps the file from being replaced.
                const auto owned = [](const QString& path) {
                    return geteuid() != 0 || chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
                };
                return writeFile(f.file()) && owned(f.folder()) && owned(f.file())
                    && chmod(QFile::encodeName(f.file()).constData(), 0200) == 0;
            },
            true, "Permission denied", "file"},
        {"a named pipe",
            [](const ChildFolder& f) { return mkfifo(QFile::encodeName(f.file()).constData(), 0666) == 0; }, false,
            "a named pipe", "pipe"},
        {"a link to a device",
            [](const ChildFolder& f) {
                const QByteArray device = QFile::encodeName(f.folder() + "/null");
                return mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
                    && symlink(device.constData(), QFile::encodeName(f.file()).constData()) == 0;
            },
            false, "a device", "link to %1/null"},
        // Another user's link in a shared folder, which the save would not
        // follow: the start does not read their settings either.
        {"another user's link in a shared folder",
            [&](const ChildFolder& f) {
                constexpr uid_t kDaemon = 1;
                const QByteArray theirs = QFile::encodeName(f.folder() + "/theirs");
                const QByteArray link = QFile::encodeName(f.file());
                return writeFile(f.folder() + "/theirs") && chown(theirs.constData(), kDaemon, kDaemon) == 0
                    && symlink(theirs.constData(), link.constData()) == 0
                    && lchown(link.constData(), kDaemon, kDaemon) == 0
                    && chmod(QFile::encodeName(f.folder()).constData(), 01777) == 0;
            },
            false, "such a link is not followed", "link to %1/theirs"},
        // Sparse: it takes no room on the disk, and anyone who may write the
        // folder can make one.
        {"a file far larger than any the program writes",
            [](const ChildFolder& f) {
                QFile file(f.file());
                return file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30);
            },
            false, "it is 1.0 GiB", "file", qint64(1) << 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ChildFolder home;
        if (!c.make(home)) {
            std::printf("  (%s cannot be made here)\n", c.label);
            continue;
        }
        const QString kind = QString(c.kind).replace("%1", home.folder());
        ASSERT_EQ(kindOf(home.file()), kind);
        // Where a link leads, as it was.
        const QString target = kind.startsWith("link to ") ? kind.mid(8) : QString();
        const QString targetKind = kindOf(target);
        const QByteArray targetContent = targetKind == "file" ? contentOf(target) : QByteArray();
        const childrun::Outcome outcome = startAndQuitInAChild(home.folder(), {c.asNobody});
        EXPECT_EQ(outcome.ended, "exit 0") << outcome.output.constData();
        EXPECT_EQ(kindOf(home.file()), kind);
        if (c.size) {
            EXPECT_EQ(QFileInfo(home.file()).size(), c.size);
        } else if (c.kind == "file") {
            chmod(QFile::encodeName(home.file()).constData(), 0600);
            QFile f(home.file());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), kStoredFile);
        } else if (!target.isEmpty()) {
            EXPECT_EQ(kindOf(target), targetKind);
            if (targetKind == "file") {
                EXPECT_EQ(contentOf(target), targetContent);
            }
        }
        EXPECT_TRUE(outcome.output.contains("Plexiva: could not read " + QFile::encodeName(home.file()) + ": "))
            << outcome.output.constData();
        // Told at the start, and again at the quit.
        const QByteArray atStart = "message: The preference file \"" + QFile::encodeName(home.file())
            + "\" could not be read: ";
        const QByteArray told = "message: " + lostSaveMessage(home.file()).toUtf8() + "it could not be read at the start (";
        ASSERT_TRUE(outcome.output.contains(atStart)) << outcome.output.constData();
        ASSERT_TRUE(outcome.output.contains(told)) << outcome.output.constData();
        EXPECT_LT(outcome.output.indexOf(atStart), outcome.output.indexOf(told));
        const QByteArray startLine = outcome.output.mid(outcome.output.indexOf(atStart)).split('\n').value(0);
        EXPECT_TRUE(startLine.contains(c.cause)) << outcome.output.constData();
        EXPECT_TRUE(startLine.endsWith(". This run starts with the default settings, and the file will be left as it is."))
            << startLine.constData();
        EXPECT_TRUE(outcome.output.mid(outcome.output.indexOf(told)).split('\n').value(0).contains(c.cause))
            << outcome.output.constData();
    }
}

// A file-size limit makes the quit's save fail, which keeps the old file and
// says so, and the program ends normally, on both ways of saving.
TEST_F(AppRun, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram)
{
    if (isTheChild())
        return startAndQuitHere();
    struct Case {
        const char* label;
        bool folderTakesNewFiles;
        rlim_t limit;
    };
    const Case cases[] = {
        {"the file replaced", true, 32},
        {"the file written in place", false, rlim_t(kStoredFile.size() + 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ChildFolder home;
        QFile f(home.file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(kStoredFile), kStoredFile.size());
        f.close();
        // The user may write the file; only the folder's owner may add to it.
        chmod(QFile::encodeName(home.file()).constData(), 0666);
        chmod(QFile::encodeName(home.folder()).constData(), c.folderTakesNewFiles ? 0777 : 0555);
        const childrun::Outcome outcome = startAndQuitInAChild(home.folder(), {true, c.limit});
        EXPECT_EQ(outcome.ended, "exit 0") << outcome.output.constData();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), kStoredFile);
        f.close();
        EXPECT_EQ(QDir(home.folder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"PlexivaPref"});
        EXPECT_TRUE(outcome.output.contains("Plexiva: could not write " + QFile::encodeName(home.file()) + ": "))
            << outcome.output.constData();
        const QByteArray told = "message: " + lostSaveMessage(home.file()).toUtf8();
        ASSERT_TRUE(outcome.output.contains(told)) << outcome.output.constData();
        EXPECT_TRUE(outcome.output.mid(outcome.output.indexOf(told)).split('\n').value(0).endsWith("File too large."))
            << outcome.output.constData();
    }
}

} // namespace
