#include "shell/customsizes.h"
#include "shell/numbers.h"
#include "shell/preferences.h"
#include "shell/wholefile.h"

#include "filesizelimit.h"
#include "folderview.h"
#include "forkedchild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QTemporaryDir>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <limits>
#include <pwd.h>
#include <string>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const QByteArray kHeader = QStringLiteral(u"ZQ\u2211\u25CA.v0").toUtf8();

AppSettings readText(const QByteArray& text, QStringList* others = nullptr)
{
    AppSettings s;
    preferencefile::read(text, s, [&](const QString& key, const QString& line) {
        if (others)
            *others << key + "=" + line;
    });
    return s;
}

TEST(PreferenceFile, FirstStartValues)
{
    const AppSettings s;
    EXPECT_EQ(s.ikkunantop, 0);
    EXPECT_EQ(s.ikkunanleft, 0);
    EXPECT_FALSE(s.mitattuumina);
    EXPECT_EQ(s.arkinkokoindeksi[0], 0);
    EXPECT_EQ(s.arkinkokoindeksi[1], 0);
    EXPECT_EQ(s.puoltennimet, 0);
    EXPECT_FALSE(s.muistaPagePanelArvot);
}

TEST(PreferenceFile, WriterIsByteExact)
{
    AppSettings s;
    s.ikkunantop = 120;
    s.ikkunanleft = -4;
    s.aikkunatop = 7;
    s.aikkunaleft = 8;
    s.arkintopmargi = 10;
    s.arkinbottommargi = 10;
    s.arkinvasenmargi = 15.5;
    s.arkinoikeamargi = 0.1;
    s.mitattuumina = false;
    s.arkinkokoindeksi = {0, 6};
    s.muistaPagePanelArvot = true;
    s.puoltennimet = 2;
    const QByteArray expected = kHeader
        + "\nikkunanpaikat\t120\t-4"
          "\naipaikat\t7\t8"
          "\narkkimargi\t10\t10\t15.5\t0.1"
          "\nmitattuumina\t0"
          "\narkkijarje\t0"
          "\narkkivalinta\t6"
          "\nmuistaPParvot\t1"
          "\nnimitykset\t2";
    EXPECT_EQ(preferencefile::write(s, {}), expected);
    EXPECT_EQ(kHeader.size(), 11);
    // A custom-size line comes last; an empty one is not written.
    EXPECT_EQ(preferencefile::write(s, {preferencefile::customSizesLine("1&2&X&3&4")}),
        expected + "\nomatmitat\t1&2&X&3&4");
    EXPECT_EQ(preferencefile::write(s, {preferencefile::customSizesLine("")}), expected);
}

TEST(PreferenceFile, AMainWindowsLinesComeAfterTheSheetChoice)
{
    AppSettings s;
    s.arkinkokoindeksi = {2, 5};
    s.muistaPagePanelArvot = true;
    const QString list = QStringLiteral(u"1&3&4.5&0\u00a70&0&0&0");
    const QByteArray text = preferencefile::write(s, {preferencefile::customSizesLine("1&2&X&3&4")},
        preferencefile::WindowLines{4, list});
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[6], "arkkivalinta\t5");
    EXPECT_EQ(lines[7], "taittovalinta\t4");
    EXPECT_EQ(lines[8], "sivukohtaiset\t" + list.toUtf8());
    EXPECT_EQ(lines[9], "muistaPParvot\t1");
    EXPECT_EQ(lines[11], "omatmitat\t1&2&X&3&4");
    // Read back: the settings as before, the list whole from its line.
    QString back;
    const AppSettings read = readText(text);
    EXPECT_EQ(read.arkinkokoindeksi, s.arkinkokoindeksi);
    EXPECT_TRUE(read.muistaPagePanelArvot);
    preferencefile::read(text, s, [&](const QString& key, const QString& line) {
        if (key == "sivukohtaiset")
            back = preferencefile::lineValue(line);
    });
    EXPECT_EQ(back, list);
    EXPECT_EQ(preferencefile::lineValue("sivukohtaiset\ta\tb"), "a\tb");
    EXPECT_EQ(preferencefile::lineValue("sivukohtaiset"), "");
}

TEST(PreferenceFile, HandMadeFiles)
{
    struct Case {
        const char* name;
        QByteArray text;
        std::function<void(const AppSettings&)> check;
    };
    const Case cases[] = {
        {"CR line ends", kHeader + "\rikkunanpaikat\t5\t6\rnimitykset\t1",
            [](const AppSettings& s) {
                EXPECT_EQ(s.ikkunantop, 5);
                EXPECT_EQ(s.ikkunanleft, 6);
                EXPECT_EQ(s.puoltennimet, 1);
            }},
        {"CRLF line ends", kHeader + "\r\nmitattuumina\t1\r\narkkijarje\t4\r\n",
            [](const AppSettings& s) {
                EXPECT_TRUE(s.mitattuumina);
                EXPECT_EQ(s.arkinkokoindeksi[0], 4);
            }},
        {"missing fields", "ikkunanpaikat\t120\narkkimargi\t5\naipaikat",
            [](const AppSettings& s) {
                EXPECT_EQ(s.ikkunantop, 120);
                EXPECT_EQ(s.ikkunanleft, 0);
                EXPECT_EQ(s.arkintopmargi, 5);
                EXPECT_EQ(s.arkinbottommargi, 0);
                EXPECT_EQ(s.arkinvasenmargi, 0);
                EXPECT_EQ(s.arkinoikeamargi, 0);
                EXPECT_EQ(s.aikkunatop, 0);
            }},
        {"junk numbers", "arkkijarje\t3.9\narkkivalinta\t-1\nnimitykset\tabc\narkkimargi\t7mm\tx\t1e999\tnan",
            [](const AppSettings& s) {
                EXPECT_EQ(s.arkinkokoindeksi[0], 3);
                EXPECT_EQ(s.arkinkokoindeksi[1], -1);
                EXPECT_EQ(s.puoltennimet, 0);
                EXPECT_EQ(s.arkintopmargi, 7);
                EXPECT_EQ(s.arkinbottommargi, 0);
                EXPECT_TRUE(std::isfinite(s.arkinvasenmargi));
                EXPECT_EQ(s.arkinoikeamargi, 0);
            }},
        {"booleans are exactly 1", "mitattuumina\t2\nmuistaPParvot\t1 ",
            [](const AppSettings& s) {
                EXPECT_FALSE(s.mitattuumina);
                EXPECT_FALSE(s.muistaPagePanelArvot);
            }},
        {"repeated keys: the last wins", "nimitykset\t1\nnimitykset\t2\nikkunanpaikat\t1\t1\nikkunanpaikat\t9",
            [](const AppSettings& s) {
                EXPECT_EQ(s.puoltennimet, 2);
                EXPECT_EQ(s.ikkunantop, 9);
                EXPECT_EQ(s.ikkunanleft, 0);
            }},
        {"unknown keys and keys with blanks are skipped", "hello\t1\n nimitykset\t2\nnimitykset \t2\ttaittovalinta\t1",
            [](const AppSettings& s) { EXPECT_EQ(s.puoltennimet, 0); }},
        {"comma-locale reals", "arkkimargi\t10,5\t2.25\t1,000.5\t-0,5",
            [](const AppSettings& s) {
                EXPECT_EQ(s.arkintopmargi, 10.5);
                EXPECT_EQ(s.arkinbottommargi, 2.25);
                EXPECT_EQ(s.arkinvasenmargi, 1); // a comma beside a point is no decimal point
                EXPECT_EQ(s.arkinoikeamargi, -0.5);
            }},
        {"huge integers saturate", "ikkunanpaikat\t99999999999999999999999\t-1e300",
            [](const AppSettings& s) {
                EXPECT_EQ(s.ikkunantop, std::numeric_limits<std::int64_t>::max());
                EXPECT_EQ(s.ikkunanleft, std::numeric_limits<std::int64_t>::min());
            }},
        {"empty file", "", [](const AppSettings& s) { EXPECT_EQ(s.ikkunantop, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(readText(c.text));
    }
}

TEST(PreferenceFile, OtherLinesReachTheCallerInOrder)
{
    QStringList others;
    readText(kHeader + "\nomatmitat\ta\nsivukohtaiset\tx\nomatmitat\tb", &others);
    EXPECT_EQ(others, (QStringList{QString::fromUtf8(kHeader) + "=" + QString::fromUtf8(kHeader),
                          "omatmitat=omatmitat\ta", "sivukohtaiset=sivukohtaiset\tx", "omatmitat=omatmitat\tb"}));
}

TEST(PreferenceFile, RoundTripIsExactUnderACommaLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    AppSettings s;
    s.arkintopmargi = 0.1 + 0.2;
    s.arkinbottommargi = 1.0 / 3.0;
    s.arkinvasenmargi = 12345.6789;
    s.arkinoikeamargi = -2.5e-7;
    s.mitattuumina = true;
    s.ikkunantop = -30;
    s.ikkunanleft = 4000000000LL;
    s.aikkunatop = 1;
    s.aikkunaleft = 2;
    s.arkinkokoindeksi = {9, 3};
    s.muistaPagePanelArvot = true;
    s.puoltennimet = 1;
    const QByteArray text = preferencefile::write(s, {});
    EXPECT_FALSE(text.contains(',')) << text.constData();
    const AppSettings back = readText(text);
    EXPECT_EQ(back.arkintopmargi, s.arkintopmargi);
    EXPECT_EQ(back.arkinbottommargi, s.arkinbottommargi);
    EXPECT_EQ(back.arkinvasenmargi, s.arkinvasenmargi);
    EXPECT_EQ(back.arkinoikeamargi, s.arkinoikeamargi);
    EXPECT_EQ(back.mitattuumina, s.mitattuumina);
    EXPECT_EQ(back.ikkunantop, s.ikkunantop);
    EXPECT_EQ(back.ikkunanleft, s.ikkunanleft);
    EXPECT_EQ(back.aikkunatop, s.aikkunatop);
    EXPECT_EQ(back.aikkunaleft, s.aikkunaleft);
    EXPECT_EQ(back.arkinkokoindeksi, s.arkinkokoindeksi);
    EXPECT_EQ(back.muistaPagePanelArvot, s.muistaPagePanelArvot);
    EXPECT_EQ(back.puoltennimet, s.puoltennimet);
    QLocale::setDefault(before);
}

TEST(PreferenceFile, SaveReplacesTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("PlexivaPref");
    QString error;
    ASSERT_TRUE(preferencefile::save(path, "first\nfile", &error)) << error.toStdString();
    ASSERT_TRUE(preferencefile::save(path, "new", &error));
    EXPECT_EQ(*preferencefile::load(path, &error), "new");
    EXPECT_FALSE(preferencefile::load(QDir(dir.path()).filePath("missing"), &error).has_value());
    EXPECT_TRUE(error.isEmpty());
}

using testsupport::Child;
using testsupport::ChildResult;
using testsupport::contentOf;
using testsupport::entriesOf;
using testsupport::finish;
using testsupport::inChild;
using testsupport::kindOf;
using testsupport::kNobody;
using testsupport::linkAs;
using testsupport::native;
using testsupport::writeFile;
using testsupport::startChild;
using testsupport::underFileSizeLimit;

// A file of the program's own writing, a few hundred bytes as a real one is.
QByteArray realisticFile(std::int64_t windowTop)
{
    AppSettings s;
    s.ikkunantop = windowTop;
    s.arkintopmargi = 12.5;
    s.arkinkokoindeksi = {9, 2};
    return preferencefile::write(s,
        {preferencefile::customSizesLine(QStringLiteral(u"500&700&Poster&19.7&27.6\u00a790&50&Card&3.5&2"))},
        preferencefile::WindowLines{4, QStringLiteral(u"1&3&4.5&0\u00a70&0&0&0\u00a71&5&0&2")});
}

TEST(PreferenceFile, AWriteCutShortLeavesTheOldFileByteForByteAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("PlexivaPref");
    QString error;
    const QByteArray old = realisticFile(10);
    ASSERT_TRUE(preferencefile::save(path, old, &error));
    const QByteArray replacement = realisticFile(20);
    ASSERT_GT(replacement.size(), 200);
    ASSERT_LT(replacement.size(), 1000);

    for (const rlim_t limit : {rlim_t(0), rlim_t(64), rlim_t(replacement.size() - 1)}) {
        SCOPED_TRACE(limit);
        error.clear();
        const bool ok = underFileSizeLimit(limit, [&] { return preferencefile::save(path, replacement, &error); });
        EXPECT_FALSE(ok);
        EXPECT_EQ(error, "File too large");
        EXPECT_EQ(*preferencefile::load(path, &error), old);
        EXPECT_EQ(entriesOf(dir.path()), QStringList{"PlexivaPref"}); // no temporary file left behind
    }
    // With room enough it goes through.
    EXPECT_TRUE(underFileSizeLimit(replacement.size(), [&] { return preferencefile::save(path, replacement, &error); }));
    EXPECT_EQ(*preferencefile::load(path, &error), replacement);

    // A folder in the way of the file cannot be replaced either.
    const QString blocked = QDir(dir.path()).filePath("blocked");
    QDir().mkpath(blocked);
    EXPECT_FALSE(preferencefile::save(blocked, "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

// A save's outcome as a child tells it: "saved", or "failed: " and why.
QByteArray saveAndSay(const QString& path, const QByteArray& content,
    std::chrono::milliseconds lockWait = preferencefile::kLockWait)
{
    QString error;
    if (preferencefile::save(path, content, &error, lockWait))
        return error.isEmpty() ? "saved" : "saved, yet with an error: " + error.toUtf8();
    return "failed: " + error.toUtf8();
}

// This process as a message names the holder of a lock: "core_tests
// (process 1234, user root)".
QByteArray thisProcess()
{
    const passwd* user = getpwuid(geteuid());
    return contentOf("/proc/self/comm").trimmed() + " (process " + QByteArray::number(qint64(getpid())) + ", user "
        + (user ? QByteArray(user->pw_name) : QByteArray::number(geteuid())) + ")";
}

// A configuration folder that allows no new file while the preference file
// in it is writable. The saves run in child processes as the user nobody.
class ClosedFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = QDir(m_dir.path()).filePath("config");
        ASSERT_TRUE(QDir().mkpath(m_folder));
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                | QFile::ExeOther);
        QString error;
        ASSERT_TRUE(preferencefile::save(path(), m_old, &error));
        // Everybody may write the file; nobody but the owner may add to the folder.
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    }
    void TearDown() override
    {
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path() const { return QDir(m_folder).filePath("PlexivaPref"); }

    // Saves `content` as a user who cannot add files to the folder, under
    // the file-size limit `limit` (0: none); what the save said.
    QByteArray saveWithoutNewFiles(const QByteArray& content, rlim_t limit = 0,
        std::chrono::milliseconds lockWait = preferencefile::kLockWait)
    {
        const ChildResult result = inChild(
            [&] {
                if (QFile probe(QDir(m_folder).filePath("probe")); probe.open(QIODevice::WriteOnly))
                    return QByteArray("the folder lets new files in after all");
                return limit ? underFileSizeLimit(limit, [&] { return saveAndSay(path(), content, lockWait); })
                             : saveAndSay(path(), content, lockWait);
            },
            true);
        return result.finished ? result.said : "the child did not finish: " + result.said;
    }

    QTemporaryDir m_dir;
    QString m_folder;
    const QByteArray m_old = realisticFile(10);
};

TEST_F(ClosedFolder, ThePreferenceFileIsWrittenInPlace)
{
    struct Case {
        const char* label;
        QByteArray content;
        rlim_t limit;
        bool saved;
    };
    const Case cases[] = {
        {"a longer file", realisticFile(123456789), 0, true},
        {"a shorter file", realisticFile(1), 0, true},
        {"a write cut short puts the old bytes back", realisticFile(987654321), rlim_t(m_old.size() + 2), false},
        // The old bytes could not be written back past the limit either: the
        // write must stop before it touches them.
        {"a limit below the old file's own size", realisticFile(987654321), rlim_t(m_old.size() / 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QString error;
        const QByteArray before = *preferencefile::load(path(), &error);
        const QByteArray said = saveWithoutNewFiles(c.content, c.limit);
        if (c.saved)
            EXPECT_EQ(said, "saved");
        else
            EXPECT_TRUE(said.startsWith("failed: ") && said.contains("File too large")) << said.constData();
        EXPECT_EQ(*preferencefile::load(path(), &error), c.saved ? c.content : before);
        EXPECT_EQ(entriesOf(m_folder), QStringList{"PlexivaPref"});
    }
}

// Saves that run at the same moment, as when two instances quit together,
// both where the file is replaced and where it is written in place: each
// round leaves exactly one writer's whole content, and every save succeeds.
TEST_F(ClosedFolder, SavesAtTheSameMomentLeaveOneWritersWholeFile)
{
    QTemporaryDir open;
    struct Case {
        const char* label;
        QString path;
        bool asNobody;
    };
    const Case cases[] = {
        {"replaced", QDir(open.path()).filePath("PlexivaPref"), false},
        {"written in place", path(), true},
    };
    // Different lengths, so that a longer file cut by a shorter one's end,
    // or a shorter one's start over a longer one, shows.
    QList<QByteArray> contents;
    for (int i = 0; i < 4; ++i)
        contents << QByteArray((i + 1) * 100 * 1024, char('a' + i));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (int round = 0; round < 12; ++round) {
            SCOPED_TRACE(round);
            int start[2];
            ASSERT_EQ(pipe(start), 0);
            QList<Child> children;
            for (const QByteArray& content : contents)
                children << startChild([&] { return saveAndSay(c.path, content); }, c.asNobody, start);
            close(start[0]);
            close(start[1]); // all go
            for (const Child& child : children) {
                const ChildResult result = finish(child);
                EXPECT_TRUE(result.finished);
                EXPECT_EQ(result.said, "saved");
            }
            const QByteArray now = contentOf(c.path);
            EXPECT_TRUE(contents.contains(now)) << now.size() << " bytes, starting with " << now.left(1).constData()
                                                << " and ending with " << now.right(1).constData();
        }
        EXPECT_EQ(entriesOf(QFileInfo(c.path).path()), QStringList{"PlexivaPref"});
    }
}

// A save that cannot have the lock in time, because another instance holds
// it, fails and leaves the file as it is.
TEST_F(ClosedFolder, ASaveThatCannotHaveTheLockFailsAndLeavesTheFile)
{
    using namespace std::chrono_literals;
    QString error;
    // Where the folder takes new files: the lock file beside it.
    QTemporaryDir open;
    const QString replaced = QDir(open.path()).filePath("PlexivaPref");
    ASSERT_TRUE(preferencefile::save(replaced, m_old, &error));
    {
        QLockFile other(replaced + ".lock");
        ASSERT_TRUE(other.tryLock(0));
        EXPECT_EQ(saveAndSay(replaced, realisticFile(5), 300ms), "failed: its lock file " + QFile::encodeName(replaced)
                + ".lock stayed locked by another process, " + thisProcess() + ", for 0.3 seconds");
        EXPECT_EQ(*preferencefile::load(replaced, &error), m_old);
    }
    EXPECT_EQ(saveAndSay(replaced, realisticFile(5)), "saved");

    // Where it does not: the lock on the file itself.
    const int held = ::open(QFile::encodeName(path()).constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    EXPECT_EQ(saveWithoutNewFiles(realisticFile(5), 0, 300ms),
        "failed: the file stayed locked by another process, " + thisProcess() + ", for 0.3 seconds");
    EXPECT_EQ(contentOf(path()), m_old); // not load(), which waits for the lock held here
    close(held);
    EXPECT_EQ(saveWithoutNewFiles(realisticFile(5)), "saved");
}

// A named pipe in the file's place, in a folder that takes no new file: the
// lock then falls to the file itself, whose opening must not wait for a
// writer that never comes.
TEST_F(ClosedFolder, ANamedPipeInTheFilesPlaceIsLeftWithoutWaiting)
{
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(QFile::remove(path()));
    // Its user may read it but not write it.
    ASSERT_EQ(mkfifo(QFile::encodeName(path()).constData(), 0644), 0);
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const QByteArray said = saveWithoutNewFiles(realisticFile(5));
    EXPECT_TRUE(said.startsWith("failed: ") && said.contains("a named pipe")) << said.constData();
}

// Lock files that no running instance holds, as a crash, a run under
// another user or an odd folder leaves them: none makes a save wait or fail.
// The saves run as the user nobody, in a folder that takes new files or not.
TEST(LeftLocks, NoneMakesASaveWaitOrFail)
{
    using namespace std::chrono_literals;
    if (geteuid() != 0)
        GTEST_SKIP() << "lock files of other users, and saves by an ordinary user, need the superuser";
    // The pid of a process that has ended.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    const auto file = [](const QString& lock, const QByteArray& content, mode_t mode, uid_t owner) {
        QFile f(lock);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            return false;
        f.close();
        const QByteArray name = QFile::encodeName(lock);
        return chown(name.constData(), owner, owner) == 0 && chmod(name.constData(), mode) == 0;
    };
    const QByteArray crashed = QByteArray::number(ended) + "\nplexiva\nsomewhere\n";
    const uid_t saver = kNobody;
    struct Case {
        const char* label;
        bool folderTakesNewFiles;
        std::function<bool(const QString& lock)> make;
        const char* leftBehind;                        // what stands at the lock's name after the save
    };
    const Case cases[] = {
        {"empty, as a crash while it was made leaves it", true, [&](const QString& l) { return file(l, "", 0644, saver); },
            "nothing"},
        {"naming a process that has ended", true, [&](const QString& l) { return file(l, crashed, 0644, saver); },
            "nothing"},
        {"unreadable", true, [&](const QString& l) { return file(l, crashed, 0, saver); }, "nothing"},
        {"another user's, unreadable, as a run under sudo leaves it", true,
            [&](const QString& l) { return file(l, crashed, 0600, 0); }, "nothing"},
        {"a folder", true, [](const QString& l) { return QDir().mkpath(l); }, "folder"},
        {"naming a process that has ended, in a folder that takes no new file", false,
            [&](const QString& l) { return file(l, crashed, 0644, saver); }, "file"},
        {"another user's, in a folder that takes no new file", false,
            [&](const QString& l) { return file(l, crashed, 0644, 0); }, "file"},
        {"unreadable, in a folder that takes no new file", false,
            [&](const QString& l) { return file(l, crashed, 0, 0); }, "file"},
        {"a folder, in a folder that takes no new file", false, [](const QString& l) { return QDir().mkpath(l); },
            "folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        chmod(QFile::encodeName(dir.path()).constData(), 0755);
        const QString folder = dir.path() + "/config";
        const QString path = folder + "/PlexivaPref";
        const QString lock = path + ".lock";
        ASSERT_TRUE(QDir().mkpath(folder));
        QString error;
        ASSERT_TRUE(preferencefile::save(path, realisticFile(10), &error));
        chmod(QFile::encodeName(path).constData(), 0666);
        ASSERT_TRUE(c.make(lock));
        chmod(QFile::encodeName(folder).constData(), c.folderTakesNewFiles ? 0777 : 0555);
        // No wait at all: a save that would wait for the lock fails.
        const ChildResult result = inChild([&] { return saveAndSay(path, realisticFile(5), 0ms); }, true);
        chmod(QFile::encodeName(folder).constData(), 0755);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.said, "saved");
        EXPECT_EQ(contentOf(path), realisticFile(5));
        EXPECT_EQ(kindOf(lock), c.leftBehind);
    }
}

// A configuration folder with the preference file, a private folder of the
// user's and a folder a dotfile manager keeps, in a temporary folder that an
// ordinary user may reach. The other users are nobody and daemon.
class ConfigFolder {
public:
    ConfigFolder()
    {
        chmod(native(m_dir.path()).constData(), 0755);
        for (const char* folder : {"config", "private", "dotfiles"})
            QDir().mkpath(at(folder));
        chmod(native(at("private")).constData(), 0700);
        writeFile(at("private/secret"), "private");
        chmod(native(at("private/secret")).constData(), 0600);
    }
    ~ConfigFolder() { chmod(native(at("config")).constData(), 0755); }
    QString at(const QString& name) const { return m_dir.path() + "/" + name; }
    QString path() const { return at("config/PlexivaPref"); }
    QString lock() const { return path() + ".lock"; }
    static mode_t modeOf(const QString& path)
    {
        struct stat st{};
        return stat(native(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

private:
    QTemporaryDir m_dir;
};

// Links at the preference file's name and at its lock file's. The user's own
// link is followed, a relative one from its own folder (as dotfile managers
// make them); another user's in a shared folder (mode 1777) is not, and is
// left as it is with the file it leads to. A link or a hard link at the lock
// file's name is never followed or changed: the user's private file it leads
// to keeps its content and its mode; a hard link there to the preference file
// itself does not make the save wait for its own lock. Nothing is written
// through another user's link in a shared folder that leads to the
// configuration folder.
TEST(PreferenceFile, LinksAtTheFileAndAtItsLock)
{
    constexpr uid_t kDaemon = 1; // a third user, neither the saver nor the folder's owner
    using namespace std::chrono_literals;
    if (geteuid() != 0)
        GTEST_SKIP() << "links and files of other users need the superuser";
    const uid_t other = kNobody;
    using F = ConfigFolder;
    const QByteArray replacement = realisticFile(5);
    struct Case {
        const char* label;
        mode_t folderMode;
        std::function<bool(const F&)> make;
        bool asNobody;
        bool saved;
        std::function<void(const F&)> check;
        const char* savedAt = "config/PlexivaPref";
    };
    const auto privateFileAsItWas = [](const F& f) {
        EXPECT_EQ(contentOf(f.at("private/secret")), "private");
        EXPECT_EQ(F::modeOf(f.at("private/secret")), 0600);
    };
    const auto savedBesideALockLink = [&](const F& f) {
        privateFileAsItWas(f);
        EXPECT_EQ(kindOf(f.lock()), "link to " + f.at("private/secret"));
        EXPECT_EQ(contentOf(f.path()), replacement);
    };
    const Case cases[] = {
        {"a relative link, as a dotfile manager makes it", 0755,
            [](const F& f) {
                return writeFile(f.at("dotfiles/PlexivaPref"), "old")
                    && linkAs("../dotfiles/PlexivaPref", f.path(), geteuid());
            },
            false, true,
            [&](const F& f) {
                EXPECT_EQ(contentOf(f.at("dotfiles/PlexivaPref")), replacement);
                EXPECT_EQ(kindOf(f.path()), "link to " + f.at("dotfiles/PlexivaPref"));
            }},
        {"the user's own link in a shared folder", 01777,
            [](const F& f) { return linkAs(f.at("private/secret"), f.path(), geteuid()); }, false, true,
            [&](const F& f) { EXPECT_EQ(contentOf(f.at("private/secret")), replacement); }},
        {"another user's link in a shared folder", 01777,
            [&](const F& f) { return linkAs(f.at("private/secret"), f.path(), other); }, false, false,
            [&](const F& f) {
                privateFileAsItWas(f);
                EXPECT_EQ(kindOf(f.path()), "link to " + f.at("private/secret"));
            }},
        // Nothing is made or removed where the link leads: neither the file
        // nor a lock file beside it.
        {"another user's link as the folder on the way, in a shared folder", 01777,
            [&](const F& f) {
                return writeFile(f.at("private/PlexivaPref.lock"), "")
                    && linkAs(f.at("private"), f.at("config/evil"), other);
            },
            false, false,
            [&](const F& f) {
                privateFileAsItWas(f);
                EXPECT_EQ(entriesOf(f.at("private")), (QStringList{"PlexivaPref.lock", "secret"}));
            },
            "config/evil/PlexivaPref"},
        // Nor is a folder made there, where the user could or could not.
        {"another user's link as the configuration folder, to a folder that is not there", 01777,
            [&](const F& f) { return linkAs(f.at("private/none"), f.at("config/cfg"), kDaemon); }, false, false,
            [&](const F& f) { EXPECT_EQ(entriesOf(f.at("private")), QStringList{"secret"}); },
            "config/cfg/PlexivaPref"},
        {"the same, saved by a user who could not make it", 01777,
            [&](const F& f) { return linkAs(f.at("private/none"), f.at("config/cfg"), kDaemon); }, true, false,
            [&](const F& f) { EXPECT_EQ(entriesOf(f.at("private")), QStringList{"secret"}); },
            "config/cfg/PlexivaPref"},
        {"a link at the lock file's name", 0755,
            [](const F& f) { return writeFile(f.path(), "old") && linkAs(f.at("private/secret"), f.lock(), geteuid()); },
            false, true,
            savedBesideALockLink},
        {"another user's link at the lock file's name in a shared folder", 01777,
            [&](const F& f) {
                return writeFile(f.path(), "old") && linkAs(f.at("private/secret"), f.lock(), other);
            },
            false, true,
            savedBesideALockLink},
        // A second name of the preference file itself: the lock on the lock
        // file is the lock on the file, which the save does not wait for.
        {"a hard link at the lock file's name to the file itself", 0755,
            [](const F& f) {
                return writeFile(f.path(), "old")
                    && ::link(native(f.path()).constData(), native(f.lock()).constData()) == 0;
            },
            false, true, [&](const F& f) { EXPECT_EQ(contentOf(f.path()), replacement); }},
        {"a hard link at the lock file's name", 0755,
            [](const F& f) {
                return writeFile(f.path(), "old")
                    && ::link(native(f.at("private/secret")).constData(), native(f.lock()).constData()) == 0;
            },
            false, true,
            [&](const F& f) {
                privateFileAsItWas(f);
                EXPECT_EQ(contentOf(f.path()), replacement);
            }},
        // A lock file that the save did not make keeps its mode, also where
        // it stays (the folder lets nothing be removed).
        {"a lock file of the user's own, in a folder that takes no new file", 0555,
            [&](const F& f) {
                const auto owned = [&](const QString& p, mode_t mode) {
                    return writeFile(p, "")
                        && chown(native(p).constData(), kNobody, kNobody) == 0
                        && chmod(native(p).constData(), mode) == 0;
                };
                return owned(f.path(), 0644) && owned(f.lock(), 0600);
            },
            true, true,
            [&](const F& f) {
                EXPECT_EQ(kindOf(f.lock()), "file");
                EXPECT_EQ(F::modeOf(f.lock()), 0600);
                EXPECT_EQ(contentOf(f.path()), replacement);
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ConfigFolder f;
        ASSERT_TRUE(c.make(f));
        ASSERT_EQ(chmod(native(f.at("config")).constData(), c.folderMode), 0);
        const QStringList before = entriesOf(f.at("config"));
        // No case waits for a lock: a short wait, should one wait all the same.
        const ChildResult result
            = inChild([&] { return saveAndSay(f.at(c.savedAt), replacement, 500ms); }, c.asNobody);
        ASSERT_TRUE(result.finished);
        if (c.saved)
            EXPECT_EQ(result.said, "saved");
        else
            EXPECT_EQ(result.said, "failed: it is a link that another user made in the shared folder "
                    + native(f.at("config")) + ", and such a link is not followed; it was left as it is");
        c.check(f);
        // Nothing made is left beside the file.
        for (const QString& name : entriesOf(f.at("config")))
            EXPECT_TRUE(before.contains(name)) << name.toStdString();
    }
}

// What stands at the file's name that the save would refuse is refused at
// once, for what it is, without waiting for another instance's save to end,
// and without a lock file made beside it.
TEST(PreferenceFile, WhatTheSaveRefusesIsRefusedWithoutWaitingForTheLock)
{
    using namespace std::chrono_literals;
    struct Case {
        const char* label;
        std::function<bool(const ConfigFolder&)> make;
        const char* cause;
    };
    const Case cases[] = {
        {"a folder", [](const ConfigFolder& f) { return QDir().mkpath(f.path()); }, "it is a folder, not a regular file"},
        {"a named pipe", [](const ConfigFolder& f) { return mkfifo(native(f.path()).constData(), 0666) == 0; },
            "it is a named pipe, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ConfigFolder f;
        ASSERT_TRUE(c.make(f));
        // Another instance's save, which holds the lock file.
        ASSERT_TRUE(writeFile(f.lock(), ""));
        const int held = ::open(native(f.lock()).constData(), O_RDONLY);
        ASSERT_GE(held, 0);
        ASSERT_EQ(flock(held, LOCK_EX), 0);
        const ChildResult result = inChild([&] { return saveAndSay(f.path(), realisticFile(5), 10s); });
        close(held);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.said, "failed: " + QByteArray(c.cause) + "; it was left as it is");
        EXPECT_EQ(entriesOf(f.at("config")), (QStringList{"PlexivaPref", "PlexivaPref.lock"}));
    }
}

// A lock that another program holds on the file, as a reader of another
// user's that may read it locks it shared, fails the save after the wait,
// and the message names that program and its user as the system tells them:
// a program that calls itself by this program's name is told apart from the
// user's own other instance. The user is the one the holder acts as (its
// effective user), by number where it has no name.
TEST(PreferenceFile, ALockThatAnotherProgramHoldsIsNamedWhenTheSaveFails)
{
    using namespace std::chrono_literals;
    if (geteuid() != 0)
        GTEST_SKIP() << "a holder of another user's needs the superuser";
    constexpr uid_t kNameless = 4242;
    ASSERT_EQ(getpwuid(kNameless), nullptr) << "the user " << kNameless << " has a name here";
    struct Case {
        const char* name; // that the holder gives itself
        uid_t realUser;
        uid_t user; // the effective one
        const char* named;
    };
    const Case cases[] = {
        {"plexiva", kNobody, kNobody, "plexiva (process %1, user nobody)"},
        {"reader", kNobody, kNameless, "reader (process %1, user 4242)"},
        // A name that would break the message into lines, or turn the
        // direction of its text, is shown escaped, as it is.
        {"x\nuser root)", kNobody, kNobody, "x\\nuser root) (process %1, user nobody)"},
        {"a\\b\xe2\x80\xae\t", kNobody, kNobody, "a\\\\b\\u202e\\t (process %1, user nobody)"},
        // An escape sequence, which a terminal would obey; the line and
        // paragraph separators; a tag character, invisible and beyond the
        // 16-bit range.
        {"\x1b[2Jx", kNobody, kNobody, "\\x1b[2Jx (process %1, user nobody)"},
        {"a\xe2\x80\xa8" "b\xe2\x80\xa9" "c\xf3\xa0\x81\x81", kNobody, kNobody,
            "a\\u2028b\\u2029c\\U000e0041 (process %1, user nobody)"},
        // Escapes of a fixed width ("\x07", not "\x7", which a hex digit
        // after it would run into), a carriage return as "\r", and a
        // character beyond the 16-bit range shown whole: BEL, CR, "a",
        // U+009B, U+061C and U+1F600, 11 of the 15 bytes of a process name.
        {"\x07\ra\xc2\x9b\xd8\x9c\xf0\x9f\x98\x80", kNobody, kNobody,
            "\\x07\\ra\\x9b\\u061c\xf0\x9f\x98\x80 (process %1, user nobody)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const ConfigFolder f;
        ASSERT_TRUE(writeFile(f.path(), "old"));
        ASSERT_EQ(chmod(native(f.path()).constData(), 0644), 0);
        int locked[2];
        int done[2];
        ASSERT_EQ(pipe(locked), 0);
        ASSERT_EQ(pipe(done), 0);
        const Child reader = startChild(
            [&]() -> QByteArray {
                close(locked[0]);
                close(done[1]);
                if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setresuid(c.realUser, c.user, c.user) != 0)
                    return "not the user";
                prctl(PR_SET_NAME, c.name);
                const int fd = ::open(native(f.path()).constData(), O_RDONLY);
                if (fd < 0 || flock(fd, LOCK_SH) != 0 || ::write(locked[1], "l", 1) != 1)
                    return "not locked";
                char ch;
                while (::read(done[0], &ch, 1) > 0) {
                }
                return "locked";
            },
            false);
        close(locked[1]);
        close(done[0]);
        char ch = 0;
        const bool held = ::read(locked[0], &ch, 1) == 1;
        close(locked[0]);
        const QByteArray said = held ? saveAndSay(f.path(), realisticFile(5), 300ms) : QByteArray();
        close(done[1]);
        const ChildResult result = finish(reader);
        ASSERT_TRUE(held) << result.said.constData();
        EXPECT_EQ(result.said, "locked");
        EXPECT_EQ(said.toStdString(), "failed: the file stayed locked by another process, "
                + QString::fromUtf8(c.named).arg(reader.pid).toStdString() + ", for 0.3 seconds");
        EXPECT_EQ(contentOf(f.path()), "old");
        EXPECT_EQ(entriesOf(f.at("config")), QStringList{"PlexivaPref"});
    }
}

// A preference file far larger than any that the program writes (a sparse
// one takes no room on the disk, so whoever may write the folder can make
// one) is not read, and is left as it is; one of the largest size that is
// read is read whole.
TEST(PreferenceFile, AFileFarLargerThanAnyTheProgramWritesIsNotRead)
{
    const ConfigFolder f;
    QFile file(f.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(1) << 30));
    file.close();
    QString error;
    EXPECT_FALSE(preferencefile::load(f.path(), &error).has_value());
    EXPECT_EQ(error, "it is 1.0 GiB, and a preference file of the program is never larger than 1 MiB");
    EXPECT_EQ(QFileInfo(f.path()).size(), qint64(1) << 30);

    QByteArray largest = realisticFile(5) + "\n";
    largest += QByteArray(preferencefile::kLargestFile - largest.size(), 'x');
    ASSERT_TRUE(writeFile(f.path(), largest));
    const std::optional<QByteArray> read = preferencefile::load(f.path(), &error);
    ASSERT_TRUE(read.has_value()) << error.toStdString();
    EXPECT_TRUE(*read == largest);
    // A byte more is told as it is, not rounded to the bound.
    ASSERT_TRUE(writeFile(f.path(), largest + "x"));
    EXPECT_FALSE(preferencefile::load(f.path(), &error).has_value());
    EXPECT_EQ(error,
        "it is 1048577 bytes, and a preference file of the program is never larger than 1048576 bytes (1 MiB)");
}

// What the save writes, the next start reads: content larger than the start
// reads is not written, and the file of the last quit stays byte for byte,
// with nothing beside it; content of the largest size that is read is saved
// and read back whole.
TEST(PreferenceFile, WhatTheSaveWritesTheStartReads)
{
    constexpr qint64 kLargest = preferencefile::kLargestFile;
    struct Case {
        const char* label;
        qint64 size;
        const char* said; // "saved", or why not
    };
    const Case cases[] = {
        {"the largest that is read", kLargest, "saved"},
        {"a byte more", kLargest + 1,
            "failed: the new content would be 1048577 bytes, nearly all of it custom sizes, and a preference file of "
            "the program is never larger than 1048576 bytes (1 MiB); it was left as it is"},
        // Still "1.0 MiB" at one decimal, as the bound is.
        {"50 KiB more", kLargest + 50 * 1024,
            "failed: the new content would be 1099776 bytes, nearly all of it custom sizes, and a preference file of "
            "the program is never larger than 1048576 bytes (1 MiB); it was left as it is"},
        {"custom sizes with their inch texts added", kLargest * 17 / 10,
            "failed: the new content would be 1.7 MiB, nearly all of it custom sizes, and a preference file of the "
            "program is never larger than 1 MiB; it was left as it is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ConfigFolder f;
        const QByteArray old = realisticFile(10);
        ASSERT_TRUE(writeFile(f.path(), old));
        QByteArray content = realisticFile(20) + "\nomatmitat\t";
        content += QByteArray(c.size - content.size(), 'x');
        EXPECT_EQ(saveAndSay(f.path(), content), c.said);
        QString error;
        const std::optional<QByteArray> read = preferencefile::load(f.path(), &error);
        ASSERT_TRUE(read.has_value()) << error.toStdString();
        EXPECT_TRUE(*read == (QByteArray(c.said) == "saved" ? content : old));
        EXPECT_EQ(entriesOf(f.at("config")), QStringList{"PlexivaPref"});
    }
}

// A lock that a running instance of another user holds makes the save wait,
// and fail when it is held too long, even where the saving user could remove
// the lock file (a folder that every user may write to, not sticky); so does
// a new lock file that such an instance made while the save waited for the
// old one. Where no lock file can be used (a folder of its name), the same
// holds for the lock on the preference file itself, and for a new file put
// in its place while the save waited.
TEST(PreferenceFile, ALockThatAnotherUsersRunningInstanceHoldsIsWaitedFor)
{
    using namespace std::chrono_literals;
    if (geteuid() != 0)
        GTEST_SKIP() << "another user's instance needs the superuser";
    const QByteArray content = realisticFile(10);
    struct Case {
        const char* label;
        bool lockFile; // the lock is on the lock file, or else on the preference file
        bool replacedWhileWaiting;
    };
    const Case cases[] = {
        {"the lock file held", true, false},
        {"a new lock file made while the save waited", true, true},
        {"the file held", false, false},
        {"a new file put in place while the save waited", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ConfigFolder f;
        const QString locked = c.lockFile ? f.lock() : f.path();
        // A file of the superuser's, as its instance leaves it, locked.
        const auto hold = [&] {
            const QByteArray name = native(locked);
            const QString made = f.at("config/made");
            if (!writeFile(made, c.lockFile ? QByteArray() : content)
                || chmod(native(made).constData(), c.lockFile ? 0644 : 0666) != 0
                || ::rename(native(made).constData(), name.constData()) != 0)
                return -1;
            const int fd = ::open(name.constData(), O_RDONLY);
            return fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? fd : -1;
        };
        if (!c.lockFile) {
            ASSERT_TRUE(QDir().mkpath(f.lock()));
        }
        int held = hold();
        ASSERT_GE(held, 0);
        if (c.lockFile) {
            ASSERT_TRUE(writeFile(f.path(), content) && chmod(native(f.path()).constData(), 0666) == 0);
        }
        ASSERT_EQ(chmod(native(f.at("config")).constData(), 0777), 0);
        const std::chrono::milliseconds wait = c.replacedWhileWaiting ? 2000ms : 300ms;
        const Child child = startChild(
            [&, inherited = held] {
                close(inherited); // the lock stays the test's
                return saveAndSay(f.path(), realisticFile(5), wait);
            },
            true);
        if (c.replacedWhileWaiting) {
            // The instance ends, and another one has already put a new file
            // in the old one's place and holds it.
            std::this_thread::sleep_for(500ms);
            const int next = hold();
            ASSERT_GE(next, 0);
            close(held);
            held = next;
        }
        const ChildResult result = finish(child);
        ASSERT_TRUE(result.finished);
        const QByteArray what = c.lockFile ? "its lock file " + native(f.lock()) : QByteArray("the file");
        EXPECT_EQ(result.said, "failed: " + what + " stayed locked by another process, " + thisProcess() + ", for "
                + (c.replacedWhileWaiting ? "2 seconds" : "0.3 seconds"));
        EXPECT_EQ(contentOf(f.path()), content);
        struct stat now{};
        struct stat stillHeld{};
        ASSERT_EQ(stat(native(locked).constData(), &now), 0);
        ASSERT_EQ(fstat(held, &stillHeld), 0);
        EXPECT_EQ(now.st_ino, stillHeld.st_ino);
        close(held);
    }
}

// The write seam's stand-in, in a child process: the first write to the file
// with the inode `pausedFile` writes half its bytes, tells the test through
// `pausePipe`, and pauses for a second, as a save on a slow disk would.
ino_t pausedFile = 0;
int pausePipe = -1;
ssize_t writeThatPausesHalfWay(int fd, const void* buffer, size_t size)
{
    struct stat st{};
    if (pausePipe < 0 || fstat(fd, &st) != 0 || st.st_ino != pausedFile)
        return ::write(fd, buffer, size);
    const ssize_t n = ::write(fd, buffer, size / 2);
    if (::write(pausePipe, "h", 1) != 1)
        return -1;
    pausePipe = -1;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return n;
}

// An instance that starts while another one's save writes the file in place
// waits for the save, and reads the whole new file: where the folder takes
// no new file (the save locks the file itself), and where the file is the
// shared folder owner's, which the user may write but not replace (the save
// has its lock file too).
TEST(PreferenceFile, AStartWaitsForASaveThatWritesTheFileInPlace)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "writing in place needs a file of another user";
    struct Way {
        const char* label;
        mode_t folderMode;
        uid_t owner; // of the folder and the file
    };
    const Way ways[] = {{"a folder that takes no new file", 0555, 0}, {"the file of a shared folder's owner", 01777, 1}};
    const QByteArray old(2000, 'o');
    const QByteArray replacement(3000, 'n');
    for (const Way& w : ways) {
        SCOPED_TRACE(w.label);
        const ConfigFolder f;
        ASSERT_TRUE(writeFile(f.path(), old));
        ASSERT_EQ(chown(native(f.path()).constData(), w.owner, w.owner), 0);
        ASSERT_EQ(chmod(native(f.path()).constData(), 0666), 0);
        ASSERT_EQ(chown(native(f.at("config")).constData(), w.owner, w.owner), 0);
        ASSERT_EQ(chmod(native(f.at("config")).constData(), w.folderMode), 0);
        struct stat st{};
        ASSERT_EQ(stat(native(f.path()).constData(), &st), 0);
        int paused[2];
        ASSERT_EQ(pipe(paused), 0);
        const Child child = startChild(
            [&] {
                pausedFile = st.st_ino;
                pausePipe = paused[1];
                wholefile::testing::write = writeThatPausesHalfWay;
                return saveAndSay(f.path(), replacement);
            },
            true);
        close(paused[1]);
        char c = 0;
        const bool halfWay = read(paused[0], &c, 1) == 1;
        close(paused[0]);
        QString error;
        const std::optional<QByteArray> read = preferencefile::load(f.path(), &error);
        const ChildResult result = finish(child);
        ASSERT_TRUE(halfWay) << result.said.constData();
        EXPECT_EQ(result.said, "saved");
        ASSERT_TRUE(read) << error.toStdString();
        EXPECT_TRUE(*read == replacement) << read->count('n') << " new bytes of " << read->size();
        EXPECT_EQ(entriesOf(f.at("config")), QStringList{"PlexivaPref"});
    }
}

// The open seam's stand-in, in a child process: each open of the file at
// `replacedAtEachOpen` is followed by another file taking its place.
QString replacedAtEachOpen;
int openThenReplace(int folder, const char* name, int flags)
{
    const int fd = ::openat(folder, name, flags);
    const QString other = replacedAtEachOpen + ".other";
    if (writeFile(other, "other"))
        ::rename(native(other).constData(), native(replacedAtEachOpen).constData());
    return fd;
}

// The open seam's stand-in, in a child process: for the next `swapsLeft`
// opens, the file at `swappedAtOpen` is put aside under another name, with a
// link to it in its place, just before it is opened; or, where it is aside
// already, put back, so that the open through the link finds nothing.
QString swappedAtOpen;
int swapsLeft = 0;
int openThenSwap(int folder, const char* name, int flags)
{
    if (swapsLeft > 0) {
        --swapsLeft;
        const QByteArray file = native(swappedAtOpen);
        const QByteArray aside = native(swappedAtOpen + ".aside");
        if (::access(aside.constData(), F_OK) == 0) {
            ::rename(aside.constData(), file.constData());
        } else {
            ::rename(file.constData(), aside.constData());
            ::symlink(aside.constData(), file.constData());
        }
    }
    return ::openat(folder, name, flags);
}

// The start's wait for a save: a lock held longer than the wait is reported
// (and nothing is made beside the file); a file that the save put in the
// old one's place while the start waited is the one read.
TEST(PreferenceFile, AStartReadsTheFileThatTheSaveLeaves)
{
    using namespace std::chrono_literals;
    const ConfigFolder f;
    const QString path = f.path();
    ASSERT_TRUE(writeFile(path, "old"));
    int held = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    QString error;
    EXPECT_FALSE(preferencefile::load(path, &error, 300ms).has_value());
    EXPECT_EQ(error, "it stayed locked by another process, " + thisProcess() + ", for 0.3 seconds");
    EXPECT_EQ(entriesOf(f.at("config")), QStringList{"PlexivaPref"});

    const Child child = startChild(
        [&] {
            close(held); // the lock stays the test's
            QString why;
            const std::optional<QByteArray> content = preferencefile::load(path, &why, 3s);
            return content ? "read: " + *content : "failed: " + why.toUtf8();
        },
        false);
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(writeFile(f.at("config/new"), "new"));
    ASSERT_EQ(::rename(QFile::encodeName(f.at("config/new")).constData(), QFile::encodeName(path).constData()), 0);
    close(held);
    const ChildResult result = finish(child);
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.said, "read: new");

    // Another file takes the file's place each time it is opened, as
    // another user who may rename files in its folder can have it: the start
    // gives up, and says why, rather than opening it again without end.
    const ChildResult replaced = inChild([&] {
        replacedAtEachOpen = path;
        wholefile::testing::openat = openThenReplace;
        QString why;
        const std::optional<QByteArray> content = preferencefile::load(path, &why);
        return content ? "read: " + *content : "failed: " + why.toUtf8();
    });
    ASSERT_TRUE(replaced.finished) << "the start did not give up";
    EXPECT_EQ(replaced.said, "failed: another file took its place each time it was opened, 40 times");

    // A link, or nothing, takes the file's place between the walk to it and
    // each open: the name is walked again, as often as a walk follows links,
    // and then given up.
    struct Swaps {
        int opens;
        const char* said;
    };
    const Swaps swaps[] = {
        {wholefile::kLinksAtMost - 1, "read: mine"},
        {std::numeric_limits<int>::max(), "failed: a link, or nothing, took its place each time it was opened, 40 times"},
    };
    for (const Swaps& s : swaps) {
        SCOPED_TRACE(s.opens);
        QFile::remove(path);
        QFile::remove(path + ".aside");
        ASSERT_TRUE(writeFile(path, "mine"));
        const ChildResult swapped = inChild([&] {
            swappedAtOpen = path;
            swapsLeft = s.opens;
            wholefile::testing::openat = openThenSwap;
            QString why;
            const std::optional<QByteArray> content = preferencefile::load(path, &why);
            return content ? "read: " + *content : "failed: " + why.toUtf8();
        });
        ASSERT_TRUE(swapped.finished) << "the start did not give up";
        EXPECT_EQ(swapped.said.toStdString(), s.said);
    }
}

// The start reaches the file as the save does: what the save would not
// write through or over (another user's link in a shared folder, at the
// file or for a folder on the way; another user's file there; a file there
// with a second name, which it would not write in place) is not read but
// reported, and is left as it is. A shared folder is a sticky one that
// every user or its group may write.
TEST(PreferenceFile, TheStartReadsOnlyWhatTheSaveWouldWrite)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "links and files of other users need the superuser";
    using F = ConfigFolder;
    const QByteArray theirs = "nimitykset\t2";
    struct Case {
        const char* label;
        mode_t folderMode;
        std::function<bool(const F&)> make;
        QByteArray said; // what the reader tells; "%1" the configuration folder
        const char* readAt = "config/PlexivaPref";
        bool asNobody = false; // an ordinary user, whom permissions stop
    };
    // Another user's file, with their choice of settings.
    const auto theirFile = [&](const QString& path) {
        return writeFile(path, theirs) && chown(native(path).constData(), kNobody, kNobody) == 0;
    };
    const QByteArray linkRefused
        = "error: it is a link that another user made in the shared folder %1, and such a link is not followed";
    const Case cases[] = {
        {"another user's link in a folder that every user may write", 01777,
            [&](const F& f) { return theirFile(f.at("dotfiles/theirs")) && linkAs(f.at("dotfiles/theirs"), f.path(), kNobody); },
            linkRefused},
        {"another user's link in a folder that its group may write", 01770,
            [&](const F& f) { return theirFile(f.at("dotfiles/theirs")) && linkAs(f.at("dotfiles/theirs"), f.path(), kNobody); },
            linkRefused},
        {"another user's link as the configuration folder", 01777,
            [&](const F& f) { return theirFile(f.at("dotfiles/PlexivaPref")) && linkAs(f.at("dotfiles"), f.at("config/cfg"), kNobody); },
            linkRefused, "config/cfg/PlexivaPref"},
        {"another user's file in a shared folder", 01777, [&](const F& f) { return theirFile(f.path()); },
            "error: it is another user's file in the shared folder %1, and such a file is not read"},
        {"the user's own link in a shared folder", 01777,
            [&](const F& f) { return writeFile(f.at("private/PlexivaPref"), "mine") && linkAs(f.at("private/PlexivaPref"), f.path(), geteuid()); },
            "read: mine"},
        {"another user's link in a sticky folder that only its owner may write", 01755,
            [&](const F& f) { return theirFile(f.at("dotfiles/theirs")) && linkAs(f.at("dotfiles/theirs"), f.path(), kNobody); },
            "read: " + theirs},
        {"another user's file in a folder that is not shared", 0777, [&](const F& f) { return theirFile(f.path()); },
            "read: " + theirs},
        // A second name that another user may have given a file of the
        // user's elsewhere, which the save would not write in place.
        {"a second name of the user's own file in a shared folder", 01777,
            [&](const F& f) { return writeFile(f.at("private/notes"), "notes") && ::link(native(f.at("private/notes")).constData(), native(f.path()).constData()) == 0; },
            "error: it has other names besides this one (hard links), and in the shared folder %1 such a file is not read"},
        {"a second name of the user's own file in a folder that is not shared", 0755,
            [&](const F& f) { return writeFile(f.at("private/notes"), "notes") && ::link(native(f.at("private/notes")).constData(), native(f.path()).constData()) == 0; },
            "read: notes"},
        // A first start on an account with no configuration folder yet reads
        // nothing and says nothing; a folder on the way that the user may
        // not search is no such case, and is told.
        {"no configuration folder yet", 0755, [](const F&) { return true; }, "nothing", "config/.config/PlexivaPref"},
        {"a folder on the way that may not be searched", 0755, [](const F&) { return true; },
            "error: Permission denied", "private/PlexivaPref", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const F f;
        ASSERT_TRUE(c.make(f));
        ASSERT_EQ(chmod(native(f.at("config")).constData(), c.folderMode), 0);
        const QStringList before = entriesOf(f.at("config"));
        const ChildResult result = inChild(
            [&] {
                QString error;
                const std::optional<QByteArray> content = preferencefile::load(f.at(c.readAt), &error);
                if (content)
                    return "read: " + *content;
                return error.isEmpty() ? QByteArray("nothing") : "error: " + error.toUtf8();
            },
            c.asNobody);
        ASSERT_TRUE(result.finished);
        const QByteArray said = QByteArray(c.said).replace("%1", native(f.at("config")));
        EXPECT_EQ(result.said, said) << result.said.constData();
        EXPECT_EQ(entriesOf(f.at("config")), before);
    }
}

// A configuration folder deeper than the system's limit for a path: the
// save makes it a folder at a time, and the start reads the file back.
TEST(PreferenceFile, AFileDeeperThanThePathLimitIsSavedAndReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = dir.path();
    while (path.size() <= PATH_MAX)
        path += "/" + QString(200, QLatin1Char('d'));
    path += "/PlexivaPref";
    QString error;
    ASSERT_TRUE(preferencefile::save(path, "nimitykset\t2", &error)) << error.toStdString();
    const std::optional<QByteArray> content = preferencefile::load(path, &error);
    ASSERT_TRUE(content.has_value()) << error.toStdString();
    EXPECT_EQ(*content, "nimitykset\t2");
    // Removed a folder at a time too: the path is too long to remove by.
    const auto removeDeepest = [](int folder, const auto& self) -> void {
        const int inner = ::openat(folder, QString(200, QLatin1Char('d')).toLatin1().constData(), O_RDONLY | O_DIRECTORY);
        if (inner < 0)
            return;
        self(inner, self);
        ::unlinkat(inner, "PlexivaPref", 0);
        ::close(inner);
        ::unlinkat(folder, QString(200, QLatin1Char('d')).toLatin1().constData(), AT_REMOVEDIR);
    };
    const int top = ::open(native(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    removeDeepest(top, removeDeepest);
    ::close(top);
}

// A folder with the odd things that a preference file's name may stand for.
class OddFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString at(const char* name) const { return QDir(m_dir.path()).filePath(name); }
    // A character device like /dev/null, of the test's own (only the
    // superuser may make one); false when it cannot be made here.
    bool makeDevice(const QString& path) const
    {
        return mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    }
    // Empties the folder for the next case.
    void clear() const
    {
        for (const QString& name : entriesOf(m_dir.path())) {
            const QString path = QDir(m_dir.path()).filePath(name);
            if (kindOf(path) == "folder")
                QDir(path).removeRecursively();
            else
                ::unlink(QFile::encodeName(path).constData());
        }
    }
    void makePipe(const QString& path) const { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0666), 0); }
    void link(const QString& target, const QString& path) const
    {
        ASSERT_TRUE(QFile::link(target, path));
    }

    QTemporaryDir m_dir;
};

TEST_F(OddFiles, OnlyARegularFileIsReadAndNothingElseHangsTheStart)
{
    const QString path = at("PlexivaPref");
    struct Case {
        const char* label;
        std::function<bool()> make; // false: cannot be made here
        const char* said;           // what the reader tells, from the start
        const char* readAt = "PlexivaPref";
    };
    const Case cases[] = {
        {"a named pipe", [&] { makePipe(path); return true; }, "error: "},
        {"a link to a named pipe", [&] { makePipe(at("pipe")); link(at("pipe"), path); return true; }, "error: "},
        {"a link to a device", [&] { link(at("device"), path); return makeDevice(at("device")); }, "error: "},
        {"a folder", [&] { return QDir().mkpath(path); }, "error: "},
        {"a link to itself", [&] { link(path, path); return true; }, "error: "},
        // The root folder is a folder, however the link writes it.
        {"a link to the root folder", [&] { return symlink("/", native(path).constData()) == 0; },
            "error: it is a folder"},
        {"a link to the root folder as \"//\"", [&] { return symlink("//", native(path).constData()) == 0; },
            "error: it is a folder"},
        {"a link to the root folder as \"/..\"", [&] { return symlink("/..", native(path).constData()) == 0; },
            "error: it is a folder"},
        {"a link to a file", [&] {
             QFile f(at("file"));
             link(at("file"), path);
             return f.open(QIODevice::WriteOnly) && f.write("nimitykset\t2") > 0;
         }, "read: nimitykset\t2"},
        {"no file", [&] { return true; }, "nothing"},
        // As the system resolves them: a name with a slash after it is a
        // folder's, and a folder that is not there is not left again.
        {"a link to a folder's name with nothing there", [&] { return linkAs(at("notes") + "/", path, geteuid()); },
            "nothing"},
        {"a link to a file's name written as a folder's", [&] {
             return linkAs(at("file") + "/", path, geteuid()) && writeFile(at("file"), "nimitykset\t2");
         }, "error: Not a directory"},
        {"a link through a folder that is not there and out of it",
            [&] { return linkAs("missing/../file", path, geteuid()) && writeFile(at("file"), "nimitykset\t2"); },
            "nothing"},
        // The slash counts at the end of the whole path only: a link to a
        // folder written with one ("config" -> "data/") leads on to the file
        // below it, and a link that a link ending in one leads to is still
        // taken for a folder.
        {"a file in a folder reached through a link written with a slash", [&] {
             return QDir().mkpath(at("data")) && writeFile(at("data/PlexivaPref"), "nimitykset\t2")
                 && linkAs(at("data") + "/", at("config"), geteuid());
         }, "read: nimitykset\t2", "config/PlexivaPref"},
        {"a link written with a slash to a link to a file", [&] {
             return linkAs("tofile/", path, geteuid()) && linkAs("file", at("tofile"), geteuid())
                 && writeFile(at("file"), "nimitykset\t2");
         }, "error: Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        clear();
        if (!c.make()) {
            std::printf("  (%s cannot be made here)\n", c.label);
            continue;
        }
        const ChildResult result = inChild([&] {
            QString error;
            const std::optional<QByteArray> content = preferencefile::load(at(c.readAt), &error);
            if (content)
                return "read: " + *content;
            return error.isEmpty() ? QByteArray("nothing") : "error: " + error.toUtf8();
        });
        ASSERT_TRUE(result.finished) << "the reader hung or failed";
        EXPECT_TRUE(result.said.startsWith(c.said)) << result.said.constData();
        EXPECT_NE(result.said, "error: ");
    }
}

TEST_F(OddFiles, OnlyARegularFileIsReplacedOrWrittenAndAnythingElseIsLeftAsItIs)
{
    const QString path = at("PlexivaPref");
    struct Case {
        const char* label;
        std::function<bool()> make;
        QString target; // what the link points to, if a link
        QString targetKind;
        const char* refused = nullptr; // why the save is refused, where not for the target's kind
        const char* savedAt = "PlexivaPref";
    };
    const Case cases[] = {
        {"a named pipe", [&] { makePipe(path); return true; }, "", "pipe"},
        {"a link to a named pipe", [&] { makePipe(at("pipe")); link(at("pipe"), path); return true; }, at("pipe"),
            "pipe"},
        {"a link to a device", [&] { link(at("device"), path); return makeDevice(at("device")); }, at("device"),
            "device"},
        {"a link to a file", [&] {
             QFile f(at("file"));
             link(at("file"), path);
             return f.open(QIODevice::WriteOnly) && f.write("old") > 0;
         }, at("file"), "file"},
        {"a link to a file still to be made", [&] { link(at("new"), path); return true; }, at("new"), "file"},
        // Nothing is made in the root folder, nor beside the link.
        {"a link to the root folder", [&] { return symlink("/", native(path).constData()) == 0; }, "/", "folder"},
        {"a link to the root folder as \"//\"", [&] { return symlink("//", native(path).constData()) == 0; }, "/",
            "folder"},
        {"a link to the root folder as \"/..\"", [&] { return symlink("/..", native(path).constData()) == 0; },
            "/..", "folder"},
        // As the system resolves them: a name with a slash after it is a
        // folder's, and no folder is made that the way then leaves.
        {"a link to a folder's name with nothing there", [&] { return linkAs(at("notes") + "/", path, geteuid()); },
            at("notes"), "nothing", "it is a folder, not a regular file"},
        {"a link to a file's name written as a folder's", [&] {
             return linkAs(at("file") + "/", path, geteuid()) && writeFile(at("file"), "old");
         }, at("file"), "file", "Not a directory"},
        {"a link through a folder that is not there and out of it", [&] { return linkAs(at("missing/.."), path, geteuid()); },
            m_dir.path(), "folder", "No such file or directory"},
        {"a relative link through a folder that is not there and out of it",
            [&] { return linkAs("missing/../new", path, geteuid()); }, at("new"), "nothing", "No such file or directory"},
        {"a link to a folder that is not there, as \"missing/.\"",
            [&] { return linkAs(at("missing/."), path, geteuid()); }, at("missing"), "nothing",
            "No such file or directory"},
        {"a link to a folder's name in a folder that is not there",
            [&] { return linkAs(at("missing/notes/"), path, geteuid()); }, at("missing/notes"), "nothing",
            "No such file or directory"},
        // The slash counts at the end of the whole path only: the file below
        // a link to a folder written with one ("config" -> "data/") is
        // replaced there, and a link that a link ending in one leads to is
        // still taken for a folder.
        {"a file in a folder reached through a link written with a slash", [&] {
             return QDir().mkpath(at("data")) && writeFile(at("data/PlexivaPref"), "old")
                 && linkAs(at("data") + "/", at("config"), geteuid());
         }, "", "file", nullptr, "config/PlexivaPref"},
        {"a link written with a slash to a link to a file", [&] {
             return linkAs("tofile/", path, geteuid()) && linkAs("file", at("tofile"), geteuid())
                 && writeFile(at("file"), "old");
         }, at("tofile"), "link to " + at("file"), "Not a directory"},
    };
    const QStringList root = entriesOf("/");
    // The links in the folder, with where they lead.
    const auto links = [&] {
        QStringList found;
        for (const QString& name : entriesOf(m_dir.path())) {
            const QString kind = kindOf(QDir(m_dir.path()).filePath(name));
            if (kind.startsWith("link to "))
                found << name + " " + kind;
        }
        return found;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        clear();
        if (!c.make()) {
            std::printf("  (%s cannot be made here)\n", c.label);
            continue;
        }
        const QStringList before = entriesOf(m_dir.path());
        const QStringList linksBefore = links();
        const QString saved = at(c.savedAt);
        const bool regular = c.targetKind == "file" && !c.refused;
        // In a child: were the pipe opened for writing, it would wait for a reader.
        const ChildResult result = inChild([&] { return saveAndSay(saved, "new"); });
        ASSERT_TRUE(result.finished) << "the save hung or failed";
        if (regular) {
            EXPECT_EQ(result.said, "saved");
        } else if (c.refused) {
            EXPECT_TRUE(result.said.startsWith("failed: " + QByteArray(c.refused))) << result.said.constData();
            EXPECT_EQ(entriesOf(m_dir.path()), before) << "something was made";
            // The file there, or where the links from there lead.
            if (QFileInfo(c.target).isFile()) {
                EXPECT_EQ(contentOf(c.target), "old");
            }
        } else {
            const QByteArray kind = c.targetKind.toUtf8();
            const QByteArray what = kind == "pipe" ? "a named pipe" : "a " + kind;
            EXPECT_TRUE(result.said.startsWith("failed: it is " + what + ", not a regular file"))
                << result.said.constData();
        }
        EXPECT_EQ(entriesOf("/"), root);
        EXPECT_EQ(links(), linksBefore) << "a link was changed";
        EXPECT_EQ(kindOf(saved), c.target.isEmpty() ? c.targetKind : "link to " + c.target);
        if (!c.target.isEmpty()) {
            EXPECT_EQ(kindOf(c.target), c.targetKind);
        }
        if (regular) {
            EXPECT_EQ(contentOf(saved), "new");
        }
        const QString beside = entriesOf(QFileInfo(saved).path()).join(' ');
        EXPECT_FALSE(beside.contains("PlexivaPref.")) << beside.toStdString();
    }
}

// A configuration folder that is not there yet is made; one that cannot be
// made is reported as such, with its own cause.
TEST(PreferenceFile, AMissingFolderIsMadeOrReportedWithItsOwnCause)
{
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
            | QFile::ExeOther);
    QFile blocker(QDir(dir.path()).filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const QString locked = QDir(dir.path()).filePath("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    struct Case {
        const char* label;
        QString path;
        bool asNobody;
        QByteArray said;
    };
    const Case cases[] = {
        {"made", dir.path() + "/new/config/PlexivaPref", false, "saved"},
        {"a file in the way", dir.path() + "/file/config/PlexivaPref", false,
            "failed: the folder " + QFile::encodeName(dir.path()) + "/file/config could not be created: Not a directory"},
        {"no right to make it", locked + "/config/PlexivaPref", true,
            "failed: the folder " + QFile::encodeName(locked) + "/config could not be created: Permission denied"},
        // Any number of folders is made, and the cause of one that cannot
        // be is told however deep it lies.
        {"45 folders made", dir.path() + "/deep" + QString("/d").repeated(44) + "/PlexivaPref", false, "saved"},
        {"a name too long for a folder, below 45 folders made", dir.path() + "/deeper" + QString("/d").repeated(44) + "/"
                + QString(300, QLatin1Char('n')) + "/PlexivaPref",
            false, "failed: File name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ChildResult result = inChild([&] { return saveAndSay(c.path, "x"); }, c.asNobody);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.said, c.said) << result.said.constData();
    }
    EXPECT_EQ(contentOf(dir.path() + "/new/config/PlexivaPref"), "x");
    EXPECT_EQ(contentOf(dir.path() + "/deep" + QString("/d").repeated(44) + "/PlexivaPref"), "x");
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Numbers, LenientReading)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"12abc", 12}, {"  3.5", 3.5}, {"-2", -2}, {"+4", 4}, {".5", 0.5}, {"5.", 5},
        {"1e3", 1000}, {"1e", 1}, {"2,5", 2.5}, {"2,5,1", 2}, {"-", 0}, {"inf", 0}, {"nan", 0}, {"1e-400", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers::toReal(c.text), c.value) << c.text;
    EXPECT_EQ(numbers::toInteger("3.9"), 3);
    EXPECT_EQ(numbers::toInteger("-3.9"), -3);
    EXPECT_EQ(numbers::realText(10), "10");
    EXPECT_EQ(numbers::realText(-0.0), "0");
    EXPECT_EQ(numbers::realText(500 / 25.4), "19.68503937007874");
}

// A number out of the range of a double reads as the largest real when it is
// too large and as 0 when it is too small, however it is written: with an
// exponent or with all its digits.
TEST(Numbers, OutOfRangeByMagnitudeNotByNotation)
{
    constexpr double largest = std::numeric_limits<double>::max();
    const std::string zeros(400, '0');
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"1e400", largest}, {"-1e400", -largest}, {"1" + zeros, largest}, {"-1" + zeros, -largest},
        {"1" + zeros + ".5", largest}, {"1" + zeros + "e-10", largest}, {"1" + zeros + ",5", largest},
        {"0." + zeros + "1e800", largest}, {"1e-400", 0}, {"0." + zeros + "1", 0}, {"-0." + zeros + "1", 0},
        {"1" + zeros + "e-800", 0}, {"1e99999999999999999999999", largest}, {"1e-99999999999999999999999", 0},
        {"1" + zeros + "e-300", 1e100}, {"0" + zeros + "7", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbers::toReal(QString::fromStdString(c.text)), c.value)
            << c.text.substr(0, 20) << "… (" << c.text.size() << " characters)";
}

// A number typed with a decimal comma, as the program keeps it.
TEST(Numbers, DecimalCommaWrittenAsAPoint)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"3,5", "3.5"}, {"27,5", "27.5"}, {",5", ".5"}, {"3,", "3."}, {"3.5", "3.5"}, {"5.50", "5.50"},
        {"12", "12"}, {"", ""}, {"1,2,3", "1,2,3"}, {"1.2,3", "1.2,3"},
    };
    for (const auto& c : cases) {
        const QString kept = numbers::withDecimalPoint(c.typed);
        EXPECT_EQ(kept, c.kept) << c.typed;
        EXPECT_EQ(numbers::toReal(kept), numbers::toReal(c.typed)) << c.typed;
    }
}

TEST(CustomSizes, TextForm)
{
    EXPECT_EQ(customsizes::toText({}), "");
    const CustomSheetSize poster{"Poster", "500", "700", "19.7", "27.6"};
    EXPECT_EQ(customsizes::toText({poster}), "500&700&Poster&19.7&27.6");
    EXPECT_EQ(customsizes::toText({poster, CustomSheetSize{}}), QStringLiteral(u"500&700&Poster&19.7&27.6\u00a7&&&&"));
}

TEST(CustomSizes, ReadingALine)
{
    using L = QList<CustomSheetSize>;
    // Three fields: inches computed from the millimetres.
    EXPECT_EQ(customsizes::fromPreferenceLine("omatmitat\t500&700&Poster"),
        (L{{"Poster", "500", "700", "19.68503937", "27.55905512"}}));
    // Filled inch fields are kept as written, extra fields ignored.
    EXPECT_EQ(customsizes::fromPreferenceLine(QStringLiteral(u"omatmitat\t1&2&A&9&9&x\u00a73&4&B&5&6\tjunk")),
        (L{{"A", "1", "2", "9", "9"}, {"B", "3", "4", "5", "6"}}));
    // A name with "&" shifts its fields; an empty millimetre gives inch 0.
    EXPECT_EQ(customsizes::fromPreferenceLine("omatmitat\t1&2&Big&Small"),
        (L{{"Big", "1", "2", "Small", "0.0787401575"}}));
    EXPECT_EQ(customsizes::fromPreferenceLine("omatmitat\t&&N"), (L{{"N", "", "", "0", "0"}}));
    EXPECT_TRUE(customsizes::fromPreferenceLine("omatmitat\t").isEmpty());
    EXPECT_TRUE(customsizes::fromPreferenceLine("omatmitat").isEmpty());
    EXPECT_TRUE(customsizes::fromPreferenceLine("nimitykset\t1&2&X").isEmpty());
    // Round trip.
    const L sizes{{"Poster", "500", "700", "19.7", "27.6"}, {"Card", "90", "50", "3.5", "2"}};
    EXPECT_EQ(customsizes::fromPreferenceLine("omatmitat\t" + customsizes::toText(sizes)), sizes);
}

} // namespace
