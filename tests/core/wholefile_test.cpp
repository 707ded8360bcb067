#include "shell/wholefile.h"

#include "shell/preferences.h"

#include "filesizelimit.h"
#include "folderview.h"
#include "forkedchild.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <utility>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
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
    void share(uid_t owner, mode_t mode, gid_t group = gid_t(-1)) const
    {
        ASSERT_EQ(chown(native(shared()).constData(), owner, group == gid_t(-1) ? owner : group), 0);
        ASSERT_EQ(chmod(native(shared()).constData(), mode), 0);
    }
    // Empties the shared folder and puts the private file back as it was.
    void clear() const
    {
        for (const QString& name : entriesOf(shared())) {
            if (kindOf(shared(name)) == "folder")
                QDir(shared(name)).removeRecursively();
            else
                ::unlink(native(shared(name)).constData());
        }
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
        // A folder that its group may write is shared as one that every user
        // may: its other members are other users all the same.
        {"another user's link in a sticky folder that its group may write", kRoot, 01775,
            [&] { makeLink(secret(), shared("out"), kNobody); }, false},
        {"another user's link in a sticky folder that only its group may write", kRoot, 03770,
            [&] { makeLink(secret(), shared("out"), kNobody); }, false},
        {"another user's link as a folder on the way, in a folder that its group may write", kRoot, 01770,
            [&] { makeLink(privateFolder(), shared("evil"), kNobody); }, false, "evil/secret"},
        {"the user's own link in a sticky folder that its group may write", kRoot, 01770,
            [&] { makeLink(secret(), shared("out"), kRoot); }, true},
        // In a sticky folder that only its owner may write, any link is
        // followed: nobody else can have put it there.
        {"another user's link in a sticky folder that only its owner may write", kRoot, 01755,
            [&] { makeLink(secret(), shared("out"), kNobody); }, true},
        {"the user's own link in another user's shared folder", kDaemon, 01777,
            [&] { makeLink(secret(), shared("out"), kRoot); }, true},
        {"another user's link in another user's shared folder", kDaemon, 01777,
            [&] { makeLink(secret(), shared("out"), kNobody); }, false},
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

// Another user's file in a shared folder (sticky, and others may write to
// it) is neither replaced nor written in place, by the superuser either, as
// the system refuses to open it for writing there: unless it is the folder
// owner's, which is written in place where it may not be replaced. Files in
// folders that are not shared are written as ever.
TEST_F(SharedFolder, AnotherUsersFileIsWrittenOnlyWhereTheSystemWouldOpenIt)
{
    constexpr gid_t kNogroup = kNobody;
    const QByteArray old(300, 'o');
    const QByteArray replacement(500, 'n');
    enum Outcome { Refused, WrittenInPlace, Replaced };
    struct Case {
        const char* label;
        uid_t folderOwner;
        gid_t folderGroup;
        mode_t folderMode;
        uid_t fileOwner;
        mode_t fileMode;
        bool asNobody;
        Outcome outcome;
        const char* written = "out";
    };
    const Case cases[] = {
        {"another user's file in a folder that every user may write", kRoot, kRoot, 01777, kDaemon, 0666, true,
            Refused},
        {"the same, written by the superuser", kRoot, kRoot, 01777, kDaemon, 0666, false, Refused},
        {"another user's file in a folder that its group may write", kRoot, kNogroup, 03770, kDaemon, 0660, true,
            Refused},
        {"another user's file through the writer's own link", kRoot, kRoot, 01777, kDaemon, 0666, true, Refused,
            "mine"},
        {"another user's file in a sticky folder that every user but its group may write", kRoot, kRoot, 01757,
            kDaemon, 0666, true, Refused},
        {"another user's file in a sticky folder that every user may write to and none may list", kRoot, kRoot, 01733,
            kDaemon, 0666, true, Refused},
        {"another user's file in a sticky folder that only its owner may write", kRoot, kRoot, 01755, kDaemon, 0666,
            true, WrittenInPlace},
        {"the file of the shared folder's owner", kDaemon, kDaemon, 01777, kDaemon, 0666, true, WrittenInPlace},
        {"the user's own file in a shared folder", kRoot, kRoot, 01777, kNobody, 0644, true, Replaced},
        {"another user's file in a folder that every user may write, not sticky", kRoot, kRoot, 0777, kDaemon, 0666,
            true, Replaced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        clear();
        share(c.folderOwner, c.folderMode, c.folderGroup);
        const QByteArray out = native(shared("out"));
        ASSERT_TRUE(writeFile(shared("out"), old));
        ASSERT_EQ(chown(out.constData(), c.fileOwner, c.fileOwner == kDaemon ? kNogroup : c.fileOwner), 0);
        ASSERT_EQ(chmod(out.constData(), c.fileMode), 0);
        makeLink(shared("out"), shared("mine"), kNobody);
        const QStringList before = entriesOf(shared());
        struct stat was{};
        ASSERT_EQ(stat(out.constData(), &was), 0);
        const auto result = inChild([&] { return replaceAndSay(shared(c.written), replacement); }, c.asNobody);
        ASSERT_TRUE(result.finished);
        struct stat now{};
        ASSERT_EQ(stat(out.constData(), &now), 0);
        if (c.outcome == Refused) {
            EXPECT_EQ(result.said, "failed: it is another user's file in the shared folder " + native(shared())
                    + ", and such a file is not written; it was left as it is");
            EXPECT_EQ(contentOf(shared("out")), old);
            EXPECT_EQ(now.st_mode, was.st_mode);
        } else {
            EXPECT_EQ(result.said, "written");
            EXPECT_EQ(contentOf(shared("out")), replacement);
        }
        if (c.outcome == Replaced) {
            EXPECT_NE(now.st_ino, was.st_ino);
        } else {
            EXPECT_EQ(now.st_ino, was.st_ino);
            EXPECT_EQ(now.st_uid, c.fileOwner);
        }
        EXPECT_EQ(entriesOf(shared()), before);
    }
}

// The seams' stand-ins, in a child process: the first sync, or the first
// open of a file that is there for writing, tells the test through
// `pauseSaid` and waits for its word (`pauseGo` closed), so that the test can
// change what stands in the folders meanwhile, as another user could.
int pauseSaid = -1;
int pauseGo = -1;
void pauseOnce()
{
    if (pauseSaid >= 0) {
        const bool told = ::write(pauseSaid, "p", 1) == 1;
        ::close(std::exchange(pauseSaid, -1));
        char c;
        while (told && ::read(pauseGo, &c, 1) > 0) {
        }
    }
}
int syncThatPauses(int fd)
{
    pauseOnce();
    return ::fsync(fd);
}
int openThatPauses(int folder, const char* name, int flags)
{
    if ((flags & O_ACCMODE) == O_RDWR)
        pauseOnce();
    return ::openat(folder, name, flags);
}

// Where a write pauses: at its first sync, or as it opens a file that is
// there to write it in place.
enum class PauseAt { FirstSync, OpenInPlace };

// What `write` says in a child process that pauses where `at` says while
// `meanwhile` runs; `paused` tells whether it paused at all.
QByteArray saidWhenPaused(PauseAt at, const std::function<QByteArray()>& write, bool asNobody,
    const std::function<void()>& meanwhile, bool& paused)
{
    int said[2];
    int go[2];
    if (pipe(said) != 0 || pipe(go) != 0)
        return "no pipes";
    const testsupport::Child child = testsupport::startChild(
        [&] {
            ::close(said[0]);
            ::close(go[1]);
            pauseSaid = said[1];
            pauseGo = go[0];
            if (at == PauseAt::FirstSync)
                wholefile::testing::fsync = syncThatPauses;
            else
                wholefile::testing::openat = openThatPauses;
            return write();
        },
        asNobody);
    ::close(said[1]);
    ::close(go[0]);
    char c = 0;
    paused = ::read(said[0], &c, 1) == 1;
    ::close(said[0]);
    if (paused)
        meanwhile();
    ::close(go[1]);
    const testsupport::ChildResult result = testsupport::finish(child);
    return result.finished ? result.said : "the child did not finish: " + result.said;
}

// A folder on the way that another user swaps for a link of theirs while
// the file is being written: the write, and the save's lock file, land in
// the folder that was looked at, and nothing is made or left where the link
// leads.
TEST_F(SharedFolder, AFolderSwappedForALinkWhileTheFileIsWrittenLeavesTheWriteWhereItWasLookedAt)
{
    struct Case {
        const char* label;
        const char* name;
        std::function<QByteArray(const QString&)> write;
    };
    const Case cases[] = {
        {"a print", "booklet.pdf", [](const QString& path) { return replaceAndSay(path, "new"); }},
        {"the preference file's save", "PlexivaPref",
            [](const QString& path) {
                QString why;
                return preferencefile::save(path, "new", &why) ? QByteArray("written") : "failed: " + why.toUtf8();
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        clear();
        // The other user's folder, and their link to the user's private folder.
        ASSERT_TRUE(QDir().mkpath(shared("d")));
        ASSERT_EQ(chown(native(shared("d")).constData(), kNobody, kNobody), 0);
        ASSERT_EQ(chmod(native(shared("d")).constData(), 0777), 0);
        makeLink(privateFolder(), shared("d.alt"), kNobody);
        bool paused = false;
        const QByteArray said = saidWhenPaused(PauseAt::FirstSync, [&] { return c.write(shared("d/") + c.name); }, false,
            [&] {
                EXPECT_EQ(::rename(native(shared("d")).constData(), native(shared("d.gone")).constData()), 0);
                EXPECT_EQ(::rename(native(shared("d.alt")).constData(), native(shared("d")).constData()), 0);
            },
            paused);
        ASSERT_TRUE(paused) << said.constData();
        EXPECT_EQ(said, "written");
        EXPECT_EQ(entriesOf(privateFolder()), QStringList{"secret"});
        EXPECT_EQ(contentOf(secret()), "private");
        EXPECT_EQ(entriesOf(shared("d.gone")), QStringList{c.name});
        EXPECT_EQ(contentOf(shared("d.gone/") + c.name), "new");
    }
}

// A link that takes the file's place after it was looked at, where the file
// is written in place (the file of a shared folder's owner), is not
// followed: the file it leads to, the user's own, keeps its content.
TEST_F(SharedFolder, ALinkThatTakesTheFilesPlaceMeanwhileIsNotWrittenThrough)
{
    share(kDaemon, 01777);
    const QString mine = m_dir.path() + "/nobody";
    ASSERT_TRUE(makeFile(mine + "/own", "own", kNobody, 0600));
    ASSERT_EQ(chown(native(mine).constData(), kNobody, kNobody), 0);
    ASSERT_TRUE(makeFile(shared("out"), "old", kDaemon, 0666));
    bool paused = false;
    const QByteArray said = saidWhenPaused(PauseAt::FirstSync, [&] { return replaceAndSay(shared("out"), "new"); }, true,
        [&] {
            EXPECT_EQ(::unlink(native(shared("out")).constData()), 0);
            makeLink(mine + "/own", shared("out"), kDaemon);
        },
        paused);
    ASSERT_TRUE(paused) << said.constData();
    EXPECT_EQ(said, "failed: it cannot be replaced (Operation not permitted); writing it in place: a link took its "
                    "place meanwhile, and it is not followed");
    EXPECT_EQ(contentOf(mine + "/own"), "own");
    EXPECT_EQ(entriesOf(shared()), QStringList{"out"});
}

// What takes the file's name while the file is written (a named pipe, a
// folder, another user's file) is left as it is, and nothing is left beside
// it: where a new file was to take the name, and where the file that could
// not be replaced is opened to be written in place.
TEST_F(SharedFolder, WhatTakesTheNameWhileTheFileIsWrittenIsLeftAsItIs)
{
    struct Way {
        const char* label;
        PauseAt pauseAt;
        bool asNobody;
        uid_t folderOwner;
        uid_t fileOwner; // of the file that was there
        uid_t otherUser; // neither the writer nor the folder's owner
        QByteArray before; // what the message says before the cause
        QByteArray after; // and after it
    };
    const Way ways[] = {
        {"replaced, by the superuser", PauseAt::FirstSync, false, kNobody, kRoot, kDaemon, "failed: ",
            "; it was left as it is"},
        {"written in place, the file of the shared folder's owner", PauseAt::OpenInPlace, true, kDaemon, kDaemon,
            kRoot, "failed: it cannot be replaced (Operation not permitted); writing it in place: ", ""},
    };
    struct Taker {
        const char* label;
        QString kind;
        QByteArray cause; // where it takes a new file's place, and where it is opened in place
        QByteArray causeInPlace;
    };
    const QByteArray notWritten
        = "it is another user's file in the shared folder " + native(shared()) + ", and such a file is not written";
    const Taker takers[] = {
        {"a named pipe", "pipe", "it is a named pipe, not a regular file", "it is a named pipe, not a regular file"},
        {"a folder", "folder", "it is a folder, not a regular file", "Is a directory"},
        {"another user's file", "file", notWritten, notWritten},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.label);
        for (const Taker& t : takers) {
            SCOPED_TRACE(t.label);
            clear();
            share(w.folderOwner, 01777);
            ASSERT_TRUE(makeFile(shared("out"), "old", w.fileOwner, 0666));
            const QByteArray out = native(shared("out"));
            bool paused = false;
            const QByteArray said = saidWhenPaused(w.pauseAt, [&] { return replaceAndSay(shared("out"), "new"); },
                w.asNobody,
                [&] {
                    EXPECT_EQ(::unlink(out.constData()), 0);
                    // Each open to the writer, as another user could leave it.
                    if (t.kind == "pipe") {
                        EXPECT_EQ(mkfifo(out.constData(), 0666), 0);
                    } else if (t.kind == "folder") {
                        EXPECT_EQ(mkdir(out.constData(), 0777), 0);
                    }
                    EXPECT_TRUE(t.kind == "file" ? makeFile(shared("out"), "theirs", w.otherUser, 0666)
                                                 : chmod(out.constData(), 0777) == 0);
                },
                paused);
            ASSERT_TRUE(paused) << said.constData();
            const QByteArray expected = w.before + (w.pauseAt == PauseAt::FirstSync ? t.cause : t.causeInPlace) + w.after;
            EXPECT_EQ(said, expected) << said.constData();
            EXPECT_EQ(kindOf(shared("out")), t.kind);
            if (t.kind == "file") {
                EXPECT_EQ(contentOf(shared("out")), "theirs");
                struct stat st{};
                ASSERT_EQ(stat(out.constData(), &st), 0);
                EXPECT_EQ(st.st_uid, w.otherUser);
            }
            EXPECT_EQ(entriesOf(shared()), QStringList{"out"});
        }
    }
}

// In a shared folder, a file with other names besides the one written (hard
// links, which another user can make there to a file of the user's
// elsewhere) is not written in place, where the write would land in the
// file of the other name; it is replaced where it can be, which changes only
// the name written. Elsewhere, such a file is written in place as ever.
TEST_F(SharedFolder, AFileWithOtherNamesIsNotWrittenInPlaceInASharedFolder)
{
    enum Outcome { Refused, WrittenInPlace, Replaced };
    struct Case {
        const char* label;
        uid_t folderOwner;
        mode_t folderMode; // 01177 and 0555: its owner, the writer, may add no file to it
        uid_t fileOwner;
        bool otherName;
        Outcome outcome;
        QByteArray said;
    };
    const QByteArray notInPlace = "it has other names besides this one (hard links), and in the shared folder "
        + native(shared()) + " such a file is not written in place";
    const Case cases[] = {
        {"the user's own file, in a shared folder that takes no new file", kNobody, 01177, kNobody, true, Refused,
            "failed: no new file can be made beside it (Permission denied); writing it in place: " + notInPlace},
        {"the shared folder owner's file", kDaemon, 01777, kDaemon, true, Refused,
            "failed: it cannot be replaced (Operation not permitted); writing it in place: " + notInPlace},
        {"the user's own file, in a shared folder that takes new files", kRoot, 01777, kNobody, true, Replaced,
            "written"},
        {"the user's own file, in a folder that is not shared", kNobody, 0555, kNobody, true, WrittenInPlace,
            "written"},
        {"a file with no other name, in a shared folder that takes no new file", kNobody, 01177, kNobody, false,
            WrittenInPlace, "written"},
    };
    const QString elsewhere = m_dir.path() + "/elsewhere/thesis.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        clear();
        share(kRoot, 01777);
        ASSERT_TRUE(makeFile(elsewhere, "thesis", c.fileOwner, 0666));
        if (c.otherName)
            ASSERT_EQ(::link(native(elsewhere).constData(), native(shared("out")).constData()), 0);
        else
            ASSERT_TRUE(makeFile(shared("out"), "thesis", c.fileOwner, 0666));
        share(c.folderOwner, c.folderMode);
        struct stat was{};
        ASSERT_EQ(stat(native(shared("out")).constData(), &was), 0);
        const auto result = inChild([&] { return replaceAndSay(shared("out"), "new"); }, true);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.said, c.said) << result.said.constData();
        struct stat now{};
        ASSERT_EQ(stat(native(shared("out")).constData(), &now), 0);
        EXPECT_EQ(contentOf(shared("out")), c.outcome == Refused ? "thesis" : "new");
        EXPECT_EQ(now.st_ino == was.st_ino, c.outcome != Replaced);
        EXPECT_EQ(contentOf(elsewhere), c.otherName && c.outcome == WrittenInPlace ? "new" : "thesis");
        share(kRoot, 01777);
        ::unlink(native(elsewhere).constData());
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

// Links that lead on without end, at the file's name or as a folder on the
// way, are refused at once with the system's cause; a path is refused, as
// the system refuses it, when it takes more than 40 links to follow, and
// followed when it takes 40.
TEST(WholeFile, LinksThatLeadOnWithoutEndAreRefusedPromptly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto at = [&](const QString& name) { return dir.path() + "/" + name; };
    // A chain of `count` links, c0 to c1 and on, the last to the file.
    const auto chain = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const QString next = i + 1 < count ? QStringLiteral("c%1").arg(i + 1) : QStringLiteral("file");
            ASSERT_EQ(::symlink(native(next).constData(), native(at(QStringLiteral("c%1").arg(i))).constData()), 0);
        }
    };
    const auto link = [&](const char* target, const char* name) {
        ASSERT_EQ(::symlink(target, native(at(name)).constData()), 0);
    };
    struct Case {
        const char* label;
        std::function<void()> make;
        const char* written;
        bool followed;
    };
    const Case cases[] = {
        {"a link to itself", [&] { link("out", "out"); }, "out", false},
        {"two links to each other", [&] { link("b", "a"); link("a", "b"); }, "a", false},
        {"a link to itself as a folder on the way", [&] { link("loop", "loop"); }, "loop/out", false},
        {"two links to each other as a folder on the way", [&] { link("b/x", "a"); link("a/x", "b"); }, "a/out",
            false},
        {"a chain of 41 links", [&] { chain(41); }, "c0", false},
        {"a chain of 40 links", [&] { chain(40); }, "c0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (const QString& name : entriesOf(dir.path()))
            ::unlink(native(at(name)).constData());
        ASSERT_TRUE(writeFile(at("file"), "old"));
        c.make();
        const QStringList before = entriesOf(dir.path());
        // In a child, which ends after 20 s: a walk without end would hang the
        // test.
        const auto result = inChild([&] { return replaceAndSay(at(c.written), "new"); });
        ASSERT_TRUE(result.finished) << "the write hung or failed";
        EXPECT_EQ(result.said, c.followed ? "written" : "failed: Too many levels of symbolic links")
            << result.said.constData();
        EXPECT_EQ(contentOf(at("file")), c.followed ? "new" : "old");
        EXPECT_EQ(entriesOf(dir.path()), before);
    }
}

// A new file (a printout, a first preference file) and the folders made on
// the way to one get what the user's umask leaves of 0666 and 0777, as
// those that other programs make do.
TEST(WholeFile, NewFilesAndFoldersGetTheModesThatTheUmaskLeaves)
{
    for (const mode_t mask : {mode_t(022), mode_t(077), mode_t(002)}) {
        SCOPED_TRACE(QString::number(mask, 8).toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const auto result = inChild([&]() -> QByteArray {
            ::umask(mask);
            QString why;
            if (!wholefile::replace(dir.path() + "/booklet.pdf", "%PDF", why))
                return "not printed: " + why.toUtf8();
            if (!preferencefile::save(dir.path() + "/config/plexiva/PlexivaPref", "nimitykset\t1", &why))
                return "not saved: " + why.toUtf8();
            return "written";
        });
        ASSERT_TRUE(result.finished);
        ASSERT_EQ(result.said, "written");
        const auto modeOf = [&](const QString& name) {
            struct stat st{};
            return stat(native(dir.path() + "/" + name).constData(), &st) == 0
                ? QString::number(st.st_mode & 07777, 8)
                : QStringLiteral("none");
        };
        const QString file = QString::number(0666 & ~mask, 8);
        const QString folder = QString::number(0777 & ~mask, 8);
        EXPECT_EQ(modeOf("booklet.pdf"), file);
        EXPECT_EQ(modeOf("config"), folder);
        EXPECT_EQ(modeOf("config/plexiva"), folder);
        EXPECT_EQ(modeOf("config/plexiva/PlexivaPref"), file);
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
    // The write first: only then does `faultsLeft` tell whether the fault
    // was met.
    const QByteArray said = replaceAndSay(path, content);
    return said + (faultsLeft ? " (the fault was not met)" : "");
}

// A write that fails part-way, or a sync that fails, leaves the old file
// byte for byte, with its mode, and nothing beside it, and says why, on each
// way of writing, with longer content and with shorter (which cuts the old
// content's end off before the sync); a set-user-ID file written in place
// gets its bit back with its old content.
TEST(WholeFile, AWriteOrSyncThatFailsLeavesTheOldFileAndSaysWhy)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "writing in place needs a file of another user";
    const QByteArray old(300, 'o');
    struct Way {
        const char* label;
        bool inPlace; // by the user nobody, who cannot replace the file
        mode_t folderMode; // the folder's owner is the superuser
        uid_t fileOwner;
        mode_t fileMode = 0666;
        uid_t folderOwner = kRoot;
    };
    const Way ways[] = {
        {"replaced", false, 0755, kNobody},
        {"in place, in a folder that takes no new file", true, 0555, kNobody},
        {"in place, the file of a shared folder's owner", true, 01777, kDaemon, 0666, kDaemon},
        {"in place, a set-user-ID file in a folder that takes no new file", true, 0555, kNobody, 04755},
    };
    const Fault faults[] = {{"a write that stops part-way", true}, {"a sync that fails", false}};
    for (const Way& w : ways) {
        SCOPED_TRACE(w.label);
        for (const auto& fault : {std::pair{faults[0], QByteArray(500, 'n')}, {faults[0], QByteArray(200, 'n')},
                 {faults[1], QByteArray(500, 'n')}, {faults[1], QByteArray(200, 'n')}}) {
            const Fault& f = fault.first;
            const QByteArray& replacement = fault.second;
            SCOPED_TRACE(f.label);
            SCOPED_TRACE(replacement.size());
            QTemporaryDir dir;
            chmod(native(dir.path()).constData(), 0755);
            const QString folder = dir.path() + "/folder";
            const QString file = folder + "/booklet.pdf";
            ASSERT_TRUE(makeFile(file, old, w.fileOwner, w.fileMode));
            ASSERT_EQ(chown(native(folder).constData(), w.folderOwner, w.folderOwner), 0);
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

// A write in place that finds no room on the disk for its longer content
// (a small file system) stops before a byte changes: the old content stays,
// and a set-user-ID file gets its bit back with it.
TEST(WholeFile, AWriteInPlaceThatFindsNoRoomLeavesTheFileAsItWas)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a small file system of the test's own, and a file of another user, need the superuser";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/folder";
    const QString file = folder + "/program";
    const QByteArray old(300, 'o');
    // On a 64 KiB file system mounted where only this child sees it.
    const auto result = inChild([&]() -> QByteArray {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("tmpfs", native(dir.path()).constData(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            return "no file system of its own: " + QByteArray(strerror(errno));
        if (!makeFile(file, old, kNobody, 04755) || chmod(native(folder).constData(), 0555) != 0)
            return "no file";
        const auto written = inChild([&] { return replaceAndSay(file, QByteArray(256 * 1024, 'n')); }, true);
        struct stat st{};
        const bool looked = stat(native(file).constData(), &st) == 0;
        return written.said + "\n" + QByteArray::number(looked ? st.st_mode & 07777 : 0, 8) + "\n"
            + (contentOf(file) == old ? "old content" : "changed content");
    });
    ASSERT_TRUE(result.finished);
    if (result.said.startsWith("no file system of its own"))
        GTEST_SKIP() << result.said.constData();
    EXPECT_EQ(result.said, "failed: no new file can be made beside it (Permission denied); writing it in place: No "
                           "space left on device\n4755\nold content");
}

} // namespace
