#include "shell/wholefile.h"

#include "filesizelimit.h"
#include "folderview.h"
#include "forkedchild.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::contentOf;
using testsupport::entriesOf;
using testsupport::inChild;
using testsupport::kindOf;
using testsupport::kNobody;
using testsupport::linkAs;
using testsupport::native;
using testsupport::writeFile;

constexpr uid_t kRoot = 0;
constexpr uid_t kDaemon = 1; // a third user, neither the writer nor the folder's owner

// A link of the user `owner`, as linkAs() makes it; the test stops without it.
void makeLink(const QString& target, const QString& link, uid_t owner)
{
    ASSERT_TRUE(linkAs(target, link, owner));
}

// A file of the user `owner` with `mode`, made with its folder.
bool makeFile(const QString& file, const QByteArray& content, uid_t owner, mode_t mode)
{
    const QByteArray name = native(file);
    return QDir().mkpath(QFileInfo(file).path()) && writeFile(file, content)
        && chown(name.constData(), owner, owner) == 0 && chmod(name.constData(), mode) == 0;
}

// What replace() tells, as a child says it back: "written" or "failed: " and why.
QByteArray replaceAndSay(const QString& path, const QByteArray& content)
{
    QString why;
    if (wholefile::replace(path, content, why))
        return why.isEmpty() ? "written" : "written, yet with an error: " + why.toUtf8();
    return "failed: " + why.toUtf8();
}

// A shared folder (mode 1777, as /tmp is) beside a private folder of the
// user's holding a file. The tests run as the superuser; the other users are
// nobody and daemon.
class SharedFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "files of other users need the superuser";
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_EQ(chmod(native(m_dir.path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir().mkpath(shared()));
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/private"));
        ASSERT_EQ(chmod(native(m_dir.path() + "/private").constData(), 0700), 0);
        share(kRoot, 01777);
    }
    void TearDown() override
    {
        if (QFileInfo::exists(shared()))
            share(kRoot, 0755);
    }

    QString shared(const QString& name = {}) const
    {
        return m_dir.path() + "/shared" + (name.isEmpty() ? QString() : "/" + name);
    }
    QString privateFolder() const { return m_dir.path() + "/private"; }
    QString secret() const { return privateFolder() + "/secret"; }
    void share(uid_t owner, mode_t mode) const
    {
        ASSERT_EQ(chown(native(shared()).constData(), owner, owner), 0);
        ASSERT_EQ(chmod(native(shared()).constData(), mode), 0);
    }
    // Empties the shared folder and puts the private file back as it was.
    void clear() const
    {
        for (const QString& name : entriesOf(shared()))
            ::unlink(native(shared(name)).constData());
        ASSERT_TRUE(writeFile(secret(), "private"));
        ASSERT_EQ(chmod(native(secret()).constData(), 0600), 0);
    }

    QTemporaryDir m_dir;
};

// A link that another user put in a shared folder is not written through,
// at any link of a chain nor as a folder on the way to the file, nor behind
// a link of the user's own; the user's own and the folder owner's are, and
// so are links in a folder that is not sticky.
TEST_F(SharedFolder, ALinkIsFollowedOnlyWhenTheUserOrTheFolderOwnerMadeIt)
{
    struct Case {
        const char* label;
        uid_t folderOwner;
        mode_t folderMode;
        std::function<void()> links; // to the private file, or to its folder, from the shared folder
        bool followed;
        const char* written = "out"; // the name written, in the shared folder
    };
    const Case cases[] = {
        {"another user's link", kRoot, 01777, [&] { makeLink(secret(), shared("out"), kNobody); }, false},
        {"the user's own link", kRoot, 01777, [&] { makeLink(secret(), shared("out"), kRoot); }, true},
        {"the user's own relative link", kRoot, 01777, [&] { makeLink("../private/secret", shared("out"), kRoot); },
            true},
        {"a link of the folder's owner", kNobody, 01777, [&] { makeLink(secret(), shared("out"), kNobody); }, true},
        {"another user's link in a folder that is not sticky", kRoot, 0777,
            [&] { makeLink(secret(), shared("out"), kNobody); }, true},
        {"another user's link further down a chain", kRoot, 01777,
            [&] {
                makeLink(shared("hop"), shared("out"), kRoot);
                makeLink(secret(), shared("hop"), kNobody);
            },
            false},
        {"another user's link as a folder on the way", kRoot, 01777,
            [&] { makeLink(privateFolder(), shared("evil"), kNobody); }, false, "evil/secret"},
        {"the user's own link as a folder on the way", kRoot, 01777,
            [&] { makeLink(privateFolder(), shared("mine"), kRoot); }, true, "mine/secret"},
        {"the user's own relative link as a folder on the way", kRoot, 01777,
            [&] { makeLink("../private", shared("mine"), kRoot); }, true, "mine/secret"},
        {"another user's link as a folder on the way, in a folder that is not sticky", kRoot, 0777,
            [&] { makeLink(privateFolder(), shared("evil"), kNobody); }, true, "evil/secret"},
        {"another user's link as a folder where the user's own link leads", kRoot, 01777,
            [&] {
                makeLink("evil/secret", shared("out"), kRoot);
                makeLink(privateFolder(), shared("evil"), kNobody);
            },
            false},
        {"another user's link where the user's own link as a folder leads", kRoot, 01777,
            [&] {
                makeLink(shared("evil"), shared("mine"), kRoot);
                makeLink(privateFolder(), shared("evil"), kNobody);
            },
            false, "mine/secret"},
    };
    // Each name in the shared folder with what stands there.
    const auto sharedFolderNow = [&] {
        QStringList now;
        for (const QString& name : entriesOf(shared()))
            now << name + ": " + kindOf(shared(name));
        return now;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        clear();
        share(c.folderOwner, c.folderMode);
        c.links();
        const QStringList before = sharedFolderNow();
        const QByteArray said = replaceAndSay(shared(c.written), "new");
        if (c.followed) {
            EXPECT_EQ(said, "written");
            EXPECT_EQ(contentOf(secret()), "new");
        } else {
            EXPECT_EQ(said, "failed: it is a link that another user made in the shared folder " + native(shared())
                    + ", and such a link is not followed; it was left as it is");
            EXPECT_EQ(contentOf(secret()), "private");
        }
        EXPECT_EQ(sharedFolderNow(), before);
        EXPECT_EQ(entriesOf(privateFolder()), QStringList{"secret"});
    }
}

// Another user's file in a shared folder that every user may write: the
// folder refuses its replacement, so it is written in place, by an ordinary
// user (the superuser may replace anything).
TEST_F(SharedFolder, AnotherUsersWritableFileIsWrittenInPlace)
{
    const QByteArray old(300, 'o');
    struct Case {
        const char* label;
        QString path;
        QByteArray content;
    };
    const Case cases[] = {
        {"the file, made longer", shared("out"), QByteArray(500, 'n')},
        {"the file, made shorter", shared("out"), "short"},
        {"through the writer's own link", shared("mine"), QByteArray(400, 'm')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        clear();
        ASSERT_TRUE(writeFile(shared("out"), old));
        ASSERT_EQ(chown(native(shared("out")).constData(), kDaemon, kDaemon), 0);
        ASSERT_EQ(chmod(native(shared("out")).constData(), 0666), 0);
        makeLink(shared("out"), shared("mine"), kNobody);
        struct stat before{};
        ASSERT_EQ(stat(native(shared("out")).constData(), &before), 0);
        const auto result = inChild([&] { return replaceAndSay(c.path, c.content); }, true);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.said, "written");
        EXPECT_EQ(contentOf(shared("out")), c.content);
        struct stat after{};
        ASSERT_EQ(stat(native(shared("out")).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, kDaemon);
        EXPECT_EQ(entriesOf(shared()), (QStringList{"mine", "out"}));
    }
}

// A file's set-user-ID and set-group-ID bits are not carried onto new
// content, whether the file is replaced or written in place; its other bits
// stay. In place, the file is an ordinary user's in a folder that takes no
// new file.
TEST(WholeFile, NewContentNeverGetsSetUserIDOrSetGroupID)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a file of another user needs the superuser";
    const struct {
        mode_t before;
        mode_t after;
    } modes[] = {{04755, 0755}, {02755, 0755}, {06755, 0755}, {02644, 0644}, {0640, 0640}, {0600, 0600}};
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "written in place" : "replaced");
        for (const auto& m : modes) {
            SCOPED_TRACE(QString::number(m.before, 8).toStdString());
            QTemporaryDir dir;
            chmod(native(dir.path()).constData(), 0755);
            const QString folder = dir.path() + "/folder";
            const QString file = folder + "/program";
            ASSERT_TRUE(makeFile(file, "#!/bin/sh\n", kNobody, m.before));
            chmod(native(folder).constData(), 0555);
            const auto result
                = inChild([&] { return replaceAndSay(file, "new content, not a program of anybody's"); }, inPlace);
            chmod(native(folder).constData(), 0755);
            ASSERT_TRUE(result.finished);
            EXPECT_EQ(result.said, "written");
            struct stat st{};
            ASSERT_EQ(stat(native(file).constData(), &st), 0);
            EXPECT_EQ(QString::number(st.st_mode & 07777, 8), QString::number(m.after, 8));
            EXPECT_EQ(contentOf(file), "new content, not a program of anybody's");
        }
    }
}

// The seams' stand-ins, in a child process: a write that stops part-way
// (100 bytes, then an error) and a sync that fails, `faultsLeft` times in
// all, on the file with the inode `faultyFile`, or on any file when that is
// 0.
ino_t faultyFile = 0;
int faultsLeft = 0;
int faultsMet = 0;
bool faultHere(int fd)
{
    struct stat st{};
    return faultsLeft > 0 && (faultyFile == 0 || (fstat(fd, &st) == 0 && st.st_ino == faultyFile));
}
ssize_t writeThatStopsPartWay(int fd, const void* buffer, size_t size)
{
    if (!faultHere(fd))
        return ::write(fd, buffer, size);
    --faultsLeft;
    if (faultsMet++ == 0)
        return ::write(fd, buffer, std::min<size_t>(size, 100));
    errno = EIO;
    return -1;
}
int syncThatFails(int fd)
{
    if (!faultHere(fd))
        return ::fsync(fd);
    --faultsLeft;
    errno = EIO;
    return -1;
}

// A fault that a write meets: a write that stops part-way, or else a sync
// that fails.
struct Fault {
    const char* label;
    bool write;
};

// What replace() tells with the fault's stand-in in the place of the
// system's call, met `times` times.
QByteArray replaceAndSayWith(const Fault& fault, int times, const QString& path, const QByteArray& content)
{
    faultsLeft = times;
    if (fault.write)
        wholefile::testing::write = writeThatStopsPartWay;
    else
        wholefile::testing::fsync = syncThatFails;
    return replaceAndSay(path, content) + (faultsLeft ? " (the fault was not met)" : "");
}

// A write that fails part-way, or a sync that fails, leaves the old file
// byte for byte, with its mode, and nothing beside it, and says why, on each
// way of writing; a set-user-ID file written in place gets its bit back with
// its old content.
TEST(WholeFile, AWriteOrSyncThatFailsLeavesTheOldFileAndSaysWhy)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "writing in place needs a file of another user";
    const QByteArray old(300, 'o');
    const QByteArray replacement(500, 'n');
    struct Way {
        const char* label;
        bool inPlace; // by the user nobody, who cannot replace the file
        mode_t folderMode; // the folder's owner is the superuser
        uid_t fileOwner;
        mode_t fileMode = 0666;
    };
    const Way ways[] = {
        {"replaced", false, 0755, kNobody},
        {"in place, in a folder that takes no new file", true, 0555, kNobody},
        {"in place, another user's file in a shared folder", true, 01777, kDaemon},
        {"in place, a set-user-ID file in a folder that takes no new file", true, 0555, kNobody, 04755},
    };
    const Fault faults[] = {{"a write that stops part-way", true}, {"a sync that fails", false}};
    for (const Way& w : ways) {
        SCOPED_TRACE(w.label);
        for (const Fault& f : faults) {
            SCOPED_TRACE(f.label);
            QTemporaryDir dir;
            chmod(native(dir.path()).constData(), 0755);
            const QString folder = dir.path() + "/folder";
            const QString file = folder + "/booklet.pdf";
            ASSERT_TRUE(makeFile(file, old, w.fileOwner, w.fileMode));
            ASSERT_EQ(chmod(native(folder).constData(), w.folderMode), 0);
            struct stat st{};
            ASSERT_EQ(stat(native(file).constData(), &st), 0);
            const auto result = inChild(
                [&] {
                    // In place, the new file that a shared folder takes
                    // first is written whole.
                    faultyFile = w.inPlace ? st.st_ino : 0;
                    return replaceAndSayWith(f, f.write ? 2 : 1, file, replacement);
                },
                w.inPlace);
            chmod(native(folder).constData(), 0755);
            ASSERT_TRUE(result.finished);
            EXPECT_TRUE(result.said.startsWith("failed: ") && result.said.endsWith("Input/output error"))
                << result.said.constData();
            EXPECT_EQ(contentOf(file), old);
            EXPECT_EQ(entriesOf(folder), QStringList{"booklet.pdf"});
            ASSERT_EQ(stat(native(file).constData(), &st), 0);
            EXPECT_EQ(QString::number(st.st_mode & 07777, 8), QString::number(w.fileMode, 8));
        }
    }
}

// A write in place that fails, and whose old content cannot be put back
// either (the write or the sync fails again), leaves a file that is neither
// the old nor the new content: it does not get set-user-ID or set-group-ID
// back.
TEST(WholeFile, ContentThatCouldNotBePutBackGetsNoSetUserIDOrSetGroupID)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a file of another user needs the superuser";
    const Fault faults[] = {{"a write that stops part-way, and again on the way back", true},
        {"a sync that fails, and again on the way back", false}};
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.label);
        QTemporaryDir dir;
        chmod(native(dir.path()).constData(), 0755);
        const QString folder = dir.path() + "/folder";
        const QString file = folder + "/program";
        ASSERT_TRUE(makeFile(file, QByteArray(300, 'o'), kNobody, 06755));
        ASSERT_EQ(chmod(native(folder).constData(), 0555), 0);
        const auto result
            = inChild([&] { return replaceAndSayWith(f, f.write ? 3 : 2, file, QByteArray(500, 'n')); }, true);
        chmod(native(folder).constData(), 0755);
        ASSERT_TRUE(result.finished);
        EXPECT_TRUE(result.said.startsWith("failed: ")
            && result.said.endsWith("Input/output error (the previous content could not be put back)"))
            << result.said.constData();
        struct stat st{};
        ASSERT_EQ(stat(native(file).constData(), &st), 0);
        EXPECT_EQ(QString::number(st.st_mode & 07777, 8), "755");
    }
}

} // namespace
