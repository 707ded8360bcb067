#include "shell/wholefile.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace wholefile {

namespace testing {
ssize_t (*write)(int fd, const void* buffer, size_t size) = ::write;
int (*fsync)(int fd) = ::fsync;
namespace {
int openExisting(int folder, const char* name, int flags)
{
    return ::openat(folder, name, flags);
}
} // namespace
int (*openat)(int folder, const char* name, int flags) = openExisting;
} // namespace testing

namespace {

QString systemError(int error = errno)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

// Why something that is not a regular file is not taken for a file to read
// or replace.
QString notARegularFile(mode_t mode)
{
    const char* what = S_ISFIFO(mode) ? "a named pipe"
        : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
        : S_ISDIR(mode) ? "a folder"
        : S_ISSOCK(mode) ? "a socket"
        : S_ISLNK(mode) ? "a link"
                         : "not a regular file";
    return QStringLiteral("it is %1, not a regular file").arg(QLatin1String(what));
}

void closeFd(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

// A folder that several users share: sticky, so that each may remove only
// their own, and writable by others than its owner, by every user (as /tmp)
// or by its group. There a link is followed, and a file written, only when it
// is the user's own or the folder owner's: the system does so with
// fs.protected_regular = 2 for files, and with fs.protected_symlinks for
// links in world-writable folders; a folder that the group shares is taken
// for shared by both rules, as its other members are other users all the
// same.
bool shared(const struct stat& folder)
{
    return (folder.st_mode & S_ISVTX) && (folder.st_mode & (S_IWOTH | S_IWGRP));
}

bool ownOrFolderOwners(uid_t owner, const struct stat& folder)
{
    return owner == ::geteuid() || owner == folder.st_uid;
}

// What is done with a file that stands in a folder.
enum class Use { Replace, WriteInPlace, Read };

// Whether the file `file` in the open folder `folder` (named `folderPath`)
// may be used as `use` says. In a shared folder only the user's own file or
// the folder owner's is, and one that is written in place or read only when
// it has no other name than this one: a second name (a hard link) that
// another user gave a file there would have the write land in the file
// elsewhere, or its content read for this one's. A replacement only
// replaces the name.
bool mayUse(int folder, const QString& folderPath, const struct stat& file, Use use, QString& why)
{
    struct stat st{};
    if (::fstat(folder, &st) != 0) {
        why = systemError();
        return false;
    }
    if (!shared(st))
        return true;
    if (!ownOrFolderOwners(file.st_uid, st)) {
        why = QStringLiteral("it is another user's file in the shared folder %1, and such a file is not %2")
                  .arg(folderPath, use == Use::Read ? QStringLiteral("read") : QStringLiteral("written"));
        return false;
    }
    if (use == Use::Replace || file.st_nlink <= 1)
        return true;
    why = QStringLiteral("it has other names besides this one (hard links), and in the shared folder %1 such a "
                         "file is not %2")
              .arg(folderPath, use == Use::Read ? QStringLiteral("read") : QStringLiteral("written in place"));
    return false;
}

// Set-user-ID and set-group-ID, which new content never gets.
constexpr mode_t kSetIds = S_ISUID | S_ISGID;

// The permissions that the new file gets: those of the regular file `file`
// that stands there, or those of a new one.
mode_t permissionsFor(const std::optional<struct stat>& file)
{
    if (file)
        return file->st_mode & 07777 & ~kSetIds;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool setSize(int fd, qint64 size, QString& why)
{
    if (::ftruncate(fd, off_t(size)) == 0)
        return true;
    why = systemError();
    return false;
}

bool sync(int fd, QString& why)
{
    if (testing::fsync(fd) == 0)
        return true;
    why = systemError();
    return false;
}

// Whether the process may write a file of `size` bytes (ulimit -f).
bool withinFileSizeLimit(qint64 size)
{
    rlimit limit{};
    return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || rlim_t(size) <= limit.rlim_cur;
}

// What stands at `name` in `folder`, a link not followed; nothing when
// nothing does, and nothing with `why` saying why when it cannot be looked at.
std::optional<struct stat> lookAt(int folder, const QByteArray& name, QString& why)
{
    struct stat st{};
    if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return st;
    if (errno != ENOENT)
        why = systemError();
    return std::nullopt;
}

// Writes `content` over the regular file `name` in `folder` where it
// stands, for a folder that takes no new file or a file that may not be
// replaced. What would stop the write part-way is looked for first, before
// a byte of the old content is lost: the file-size limit, and room on the
// disk, taken by making the file long enough; should the write fail all the
// same, the old bytes it reached are put back. A link at `name` is not
// followed: the name was looked at before, and a link there now is another
// user's doing.
bool replaceInPlace(const Place& place, const QByteArray& content, QString& why)
{
    if (!withinFileSizeLimit(content.size())) {
        why = systemError(EFBIG);
        return false;
    }
    const int fd = openRegularFile(place.folder(), place.name(), O_RDWR | O_NOFOLLOW, why);
    if (fd < 0) {
        if (errno == ELOOP)
            why = QStringLiteral("a link took its place meanwhile, and it is not followed");
        return false;
    }
    const auto closer = qScopeGuard([fd] { ::close(fd); });
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        why = systemError();
        return false;
    }
    if (!mayUse(place.folder(), place.folderPath(), st, Use::WriteInPlace, why))
        return false;
    const std::optional<QByteArray> previous = readAll(fd, why);
    if (!previous)
        return false;
    const qint64 previousSize = previous->size();
    // The new content does not run with the rights of the old: set-user-ID
    // and set-group-ID go before a byte changes (as the system drops them on
    // a write by another user), and come back only with the old content,
    // whole.
    const mode_t mode = st.st_mode & 07777;
    bool oldContentWhole = true;
    if (mode & kSetIds)
        ::fchmod(fd, mode & ~kSetIds);
    const auto modeBack = qScopeGuard([&] {
        if (oldContentWhole && (mode & kSetIds))
            ::fchmod(fd, mode);
    });
    QString ignored;
    if (content.size() > previousSize) {
        bool room = setSize(fd, content.size(), why);
        if (room && ::fallocate(fd, 0, 0, off_t(content.size())) != 0 && errno != EOPNOTSUPP && errno != ENOSYS) {
            why = systemError();
            room = false;
        }
        if (!room) {
            oldContentWhole = setSize(fd, previousSize, ignored);
            return false;
        }
    }
    qsizetype reachedBytes = 0;
    oldContentWhole = false;
    bool written = ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, content, why, &reachedBytes);
    // Shorter content cuts the old content's end off: that is lost too.
    const bool endCut = written && content.size() < previousSize;
    written = written && setSize(fd, content.size(), why) && sync(fd, why);
    if (written)
        return true;
    if (why.isEmpty())
        why = systemError();
    const QByteArray lost = endCut ? *previous : previous->left(reachedBytes);
    oldContentWhole = ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, lost, ignored)
        && setSize(fd, previousSize, ignored) && sync(fd, ignored);
    if (!oldContentWhole)
        why += QStringLiteral(" (the previous content could not be put back)");
    return false;
}

// Syncs the folder, so that a new name in it is on the disk too.
void syncFolder(int folder)
{
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A new file in `folder`, hidden while it is being written: its name kept
// short enough for a target whose name is at the limit, and made up anew
// until it is one that nothing has. Its descriptor, with `made` its name, or
// -1 with errno.
int makeNewFile(int folder, const QByteArray& beside, QByteArray& made)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int tries = 0; tries < 100; ++tries) {
        made = '.' + beside.left(200) + '.';
        for (int i = 0; i < 6; ++i)
            made += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
        const int fd
            = ::openat(folder, made.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

Place::Place(Place&& other) noexcept
    : m_folder(std::exchange(other.m_folder, -1))
    , m_folderText(std::move(other.m_folderText))
    , m_name(std::move(other.m_name))
{
}

Place& Place::operator=(Place&& other) noexcept
{
    if (this != &other) {
        closeFd(m_folder);
        m_folder = std::exchange(other.m_folder, -1);
        m_folderText = std::move(other.m_folderText);
        m_name = std::move(other.m_name);
    }
    return *this;
}

Place::~Place()
{
    closeFd(m_folder);
}

QString Place::folderPath() const
{
    return QFile::decodeName(m_folderText);
}

namespace {

// The way through the folders, as names to look up one at a time, and the
// folder reached so far, held open.
class Walk {
public:
    // How often a folder that was made is looked for again, should it be
    // gone each time it is looked for.
    static constexpr int kLookupsAtMost = 40;

    bool start(const QByteArray& path, QString& why)
    {
        if (!path.startsWith('/')) {
            m_folder = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (m_folder < 0) {
                why = systemError();
                return false;
            }
        }
        return restart(path, why);
    }

    bool done() const { return m_pending.isEmpty(); }
    QByteArray next() { return m_pending.takeFirst(); }
    int folder() const { return m_folder; }
    QByteArray folderText() const
    {
        const QByteArray joined = m_names.join('/');
        return m_absolute ? '/' + joined : joined.isEmpty() ? QByteArray(".") : joined;
    }

    // Goes into the folder `fd`, named `name` in the one before.
    void enter(int fd, const QByteArray& name)
    {
        closeFd(std::exchange(m_folder, fd));
        m_lookups = 0;
        if (name == "..") {
            if (!m_names.isEmpty() && m_names.last() != "..")
                m_names.removeLast();
            else if (!m_absolute)
                m_names << name;
        } else {
            m_names << name;
        }
    }

    // Goes on where a link leads: from the root for an absolute one, else
    // from the folder it stands in; the names after it follow it.
    bool follow(const QByteArray& target, QString& why)
    {
        if (++m_links > kLinksAtMost) {
            why = systemError(ELOOP);
            return false;
        }
        if (target.isEmpty()) {
            why = systemError(ENOENT);
            return false;
        }
        return restart(target, why);
    }

    // Whether the path ends in a name written as a folder's, with a slash
    // after it ("notes/"), here or in a link that took the last name's place:
    // the system takes such a name for a folder, whatever is there.
    bool endsInFolder() const { return m_endsInFolder; }

    // Whether a folder that is not there may be made for the name just taken
    // (makeFolders): only where the path goes on into it to a file's name.
    // The system resolves no name through a folder that is not there, so a
    // folder that the path leaves again ("missing/.."), or that only a
    // folder is named in ("missing/.", "missing/notes/"), is not made.
    bool mayMakeFolder() const
    {
        return !m_endsInFolder && !m_pending.contains("..") && !m_pending.endsWith(".");
    }

    // Looks up `name` again, once a folder was made for it; false when the
    // folders made there keep going away.
    bool again(const QByteArray& name)
    {
        if (++m_lookups > kLookupsAtMost)
            return false;
        m_pending.prepend(name);
        return true;
    }

    // The folder that `name` in the folder reached leads to, with the
    // folders after it on the way: the folder that would be made.
    QByteArray folderToMake(const QByteArray& name) const
    {
        QByteArray folder = folderText();
        if (!folder.endsWith('/'))
            folder += '/';
        folder += name;
        for (qsizetype i = 0; i + 1 < m_pending.size(); ++i)
            folder += '/' + m_pending[i];
        return folder;
    }

    // Hands the folder reached over to `place`.
    int takeFolder() { return std::exchange(m_folder, -1); }

    ~Walk() { closeFd(m_folder); }

private:
    bool restart(const QByteArray& path, QString& why)
    {
        // A slash at the end counts only where nothing follows the path.
        if (m_pending.isEmpty() && path.endsWith('/'))
            m_endsInFolder = true;
        QList<QByteArray> names;
        for (const QByteArray& name : path.split('/')) {
            if (!name.isEmpty())
                names << name;
        }
        m_pending = names + m_pending;
        if (!path.startsWith('/'))
            return true;
        const int root = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (root < 0) {
            why = systemError();
            return false;
        }
        closeFd(std::exchange(m_folder, root));
        m_absolute = true;
        m_names.clear();
        return true;
    }

    QList<QByteArray> m_pending;
    int m_folder = -1;
    bool m_absolute = false;
    QList<QByteArray> m_names;
    int m_links = 0;
    int m_lookups = 0;
    bool m_endsInFolder = false;
};

// Why the folder `folder` could not be made.
QString cannotMake(const QByteArray& folder, int error = errno)
{
    return QStringLiteral("the folder %1 could not be created: %2").arg(QFile::decodeName(folder), systemError(error));
}

} // namespace

std::optional<Place> reach(const QString& path, QString& why, bool makeFolders, NoPlace* noPlace)
{
    why.clear();
    if (noPlace)
        *noPlace = NoPlace::Failed;
    const QByteArray native = nativePath(path);
    if (native.isEmpty()) {
        why = systemError(ENOENT);
        return std::nullopt;
    }
    Walk walk;
    if (!walk.start(native, why))
        return std::nullopt;
    // The last name; "." for a path that names the root folder.
    QByteArray name(".");
    while (!walk.done()) {
        name = walk.next();
        const bool last = walk.done();
        if (name == "." || name == "..") {
            if (last)
                break;
            if (name == ".")
                continue;
            const int up = ::openat(walk.folder(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (up < 0) {
                why = systemError();
                return std::nullopt;
            }
            walk.enter(up, name);
            continue;
        }
        // The name itself, not where a link there leads: so that the link
        // judged is the link read, and the folder looked at is the folder
        // held.
        int fd = ::openat(walk.folder(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT && last) {
                if (!walk.endsInFolder())
                    break;
                // "notes/" with nothing there names no file that could be
                // made: a folder that is not there.
                if (noPlace)
                    *noPlace = NoPlace::Absent;
                why = notARegularFile(S_IFDIR);
                return std::nullopt;
            }
            if (errno == ENOENT && makeFolders && walk.mayMakeFolder()) {
                if (::mkdirat(walk.folder(), name.constData(), 0777) != 0 && errno != EEXIST) {
                    why = cannotMake(walk.folderToMake(name));
                    return std::nullopt;
                }
                if (!walk.again(name)) {
                    why = cannotMake(walk.folderToMake(name), ENOENT);
                    return std::nullopt;
                }
                continue;
            }
            if (noPlace && errno == ENOENT)
                *noPlace = NoPlace::Absent;
            why = systemError();
            return std::nullopt;
        }
        const auto closer = qScopeGuard([&fd] { closeFd(fd); });
        struct stat st{};
        if (::fstat(fd, &st) != 0) {
            why = systemError();
            return std::nullopt;
        }
        if (S_ISLNK(st.st_mode)) {
            struct stat folder{};
            if (::fstat(walk.folder(), &folder) != 0) {
                why = systemError();
                return std::nullopt;
            }
            if (shared(folder) && !ownOrFolderOwners(st.st_uid, folder)) {
                why = QStringLiteral("it is a link that another user made in the shared folder %1, and such a "
                                     "link is not followed")
                          .arg(QFile::decodeName(walk.folderText()));
                if (noPlace)
                    *noPlace = NoPlace::LinkRefused;
                return std::nullopt;
            }
            QByteArray target(4096, Qt::Uninitialized);
            const ssize_t n = ::readlinkat(fd, "", target.data(), size_t(target.size()));
            if (n < 0 || n >= target.size()) {
                why = n < 0 ? systemError() : QStringLiteral("its link is too long");
                return std::nullopt;
            }
            target.truncate(n);
            if (!walk.follow(target, why))
                return std::nullopt;
            // A link to the root folder ("/", "//") leaves no name to look
            // up: the path then names the root, as it does where the walk
            // ends on a folder's "." or "..".
            name = ".";
            continue;
        }
        if (last && walk.endsInFolder() && !S_ISDIR(st.st_mode)) {
            why = systemError(ENOTDIR);
            return std::nullopt;
        }
        if (last)
            break;
        if (!S_ISDIR(st.st_mode)) {
            why = makeFolders ? cannotMake(walk.folderToMake(name), ENOTDIR) : systemError(ENOTDIR);
            return std::nullopt;
        }
        walk.enter(std::exchange(fd, -1), name);
    }
    Place place;
    place.m_folderText = walk.folderText();
    place.m_folder = walk.takeFolder();
    place.m_name = name;
    return place;
}

std::optional<QByteArray> readAll(int fd, QString& why, std::optional<qint64> limit)
{
    QByteArray content;
    char buffer[65536];
    for (off_t at = 0;;) {
        const qint64 wanted = limit ? std::min<qint64>(qint64(sizeof buffer), *limit - at) : qint64(sizeof buffer);
        if (wanted <= 0)
            return content;
        const ssize_t n = ::pread(fd, buffer, size_t(wanted), at);
        if (n > 0) {
            content.append(buffer, n);
            at += n;
        } else if (n == 0) {
            return content;
        } else if (errno != EINTR) {
            why = systemError();
            return std::nullopt;
        }
    }
}

int openRegularFile(int folder, const QByteArray& name, int access, QString& why)
{
    // O_NONBLOCK: the open does not wait, should a named pipe have taken the
    // file's place since it was looked at; what was opened is looked at again.
    const int fd = testing::openat(folder, name.constData(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        why = systemError(error);
        errno = error;
        return -1;
    }
    struct stat st{};
    const bool looked = ::fstat(fd, &st) == 0;
    if (!looked || !S_ISREG(st.st_mode)) {
        why = looked ? notARegularFile(st.st_mode) : systemError();
        ::close(fd);
        errno = 0;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int openToRead(const QString& path, std::optional<Place>& place, QString& why)
{
    // A name that changes between the walk and the open (a link, or nothing,
    // taking the file's place) has the path walked again.
    for (int walks = 0; walks < kLinksAtMost; ++walks) {
        NoPlace noPlace = NoPlace::Failed;
        place = reach(path, why, false, &noPlace);
        if (!place) {
            if (noPlace == NoPlace::Absent)
                why.clear();
            return -1;
        }
        // Looked at before it is opened: a named pipe would hold the reader
        // until something wrote to it, and opening a device may do things of
        // its own.
        const std::optional<struct stat> file = lookAt(place->folder(), place->name(), why);
        if (!file)
            return -1;
        if (S_ISLNK(file->st_mode))
            continue;
        if (!S_ISREG(file->st_mode)) {
            why = notARegularFile(file->st_mode);
            return -1;
        }
        const int fd = openRegularFile(place->folder(), place->name(), O_RDONLY | O_NOFOLLOW, why);
        if (fd < 0) {
            if (errno != ELOOP && errno != ENOENT)
                return -1;
            why.clear();
            continue;
        }
        struct stat st{};
        if (::fstat(fd, &st) != 0 || !mayUse(place->folder(), place->folderPath(), st, Use::Read, why)) {
            if (why.isEmpty())
                why = systemError();
            ::close(fd);
            return -1;
        }
        return fd;
    }
    why = QStringLiteral("a link, or nothing, took its place each time it was opened, %1 times").arg(kLinksAtMost);
    return -1;
}

bool writeAll(int fd, const QByteArray& content, QString& why, qsizetype* written)
{
    qsizetype done = 0;
    const auto tell = qScopeGuard([&] {
        if (written)
            *written = done;
    });
    while (done < content.size()) {
        const ssize_t n = testing::write(fd, content.constData() + done, size_t(content.size() - done));
        if (n > 0) {
            done += n;
        } else if (n == 0) {
            why = QStringLiteral("only %1 of %2 bytes could be written").arg(done).arg(content.size());
            return false;
        } else if (errno != EINTR) {
            why = systemError();
            return false;
        }
    }
    return true;
}

QString& leftAsItIs(QString& why)
{
    return why += QStringLiteral("; it was left as it is");
}

bool replace(const QString& path, const QByteArray& content, QString& why)
{
    NoPlace noPlace = NoPlace::Failed;
    const std::optional<Place> place = reach(path, why, false, &noPlace);
    if (!place && noPlace == NoPlace::LinkRefused)
        leftAsItIs(why);
    return place && replace(*place, content, why);
}

namespace {

// Whether `file`, which stands at `place`, may give its place to new
// content: only a regular file that may be written there does.
bool mayGivePlace(const Place& place, const struct stat& file, QString& why)
{
    if (S_ISREG(file.st_mode))
        return mayUse(place.folder(), place.folderPath(), file, Use::Replace, why);
    why = notARegularFile(file.st_mode);
    return false;
}

// What stands at `place` before new content is written there: nothing, or a
// regular file that may give its place (`file`); false with `why` saying why
// anything else is left as it is.
bool lookBeforeWriting(const Place& place, std::optional<struct stat>& file, QString& why)
{
    why.clear();
    file = lookAt(place.folder(), place.name(), why);
    if ((file || why.isEmpty()) && (!file || mayGivePlace(place, *file, why)))
        return true;
    leftAsItIs(why);
    return false;
}

} // namespace

bool mayWrite(const Place& place, QString& why)
{
    std::optional<struct stat> file;
    return lookBeforeWriting(place, file, why);
}

bool replace(const Place& place, const QByteArray& content, QString& why)
{
    const int folder = place.folder();
    const QByteArray& name = place.name();
    std::optional<struct stat> file;
    if (!lookBeforeWriting(place, file, why))
        return false;
    // A file that is already there is written over in place where it cannot
    // be replaced (`cause`), rather than left as it was.
    const auto writeInPlace = [&](const QString& cause) {
        why = cause;
        QString ignored;
        if (!lookAt(folder, name, ignored))
            return false;
        QString inPlace;
        if (replaceInPlace(place, content, inPlace)) {
            why.clear();
            return true;
        }
        why += QStringLiteral("; writing it in place: ") + inPlace;
        return false;
    };

    QByteArray temporary;
    const int fd = makeNewFile(folder, name, temporary);
    if (fd < 0)
        return writeInPlace(QStringLiteral("no new file can be made beside it (%1)").arg(systemError()));
    struct stat written{};
    bool whole = ::fchmod(fd, permissionsFor(file)) == 0 || (why = systemError(), false);
    whole = whole && writeAll(fd, content, why) && sync(fd, why);
    // Every byte is in the file: nothing of it was lost on the way.
    if (whole && (::fstat(fd, &written) != 0 || written.st_size != content.size())) {
        why = QStringLiteral("%1 of %2 bytes were written").arg(qint64(written.st_size)).arg(content.size());
        whole = false;
    }
    if (::close(fd) != 0 && whole) {
        why = systemError();
        whole = false;
    }
    // Nothing but a regular file that may be written may have taken the
    // target's place meanwhile; a link there is replaced, not followed.
    if (whole) {
        const std::optional<struct stat> now = lookAt(folder, name, why);
        if ((!now && !why.isEmpty()) || (now && !S_ISLNK(now->st_mode) && !mayGivePlace(place, *now, why))) {
            leftAsItIs(why);
            whole = false;
        }
    }
    int renameError = 0;
    if (whole && ::renameat(folder, temporary.constData(), folder, name.constData()) != 0) {
        renameError = errno;
        why = systemError(renameError);
        whole = false;
    }
    if (!whole) {
        ::unlinkat(folder, temporary.constData(), 0);
        // The file of a shared folder's owner may be written but not
        // replaced.
        if (renameError == EPERM || renameError == EACCES)
            return writeInPlace(QStringLiteral("it cannot be replaced (%1)").arg(why));
        return false;
    }
    syncFolder(folder);
    return true;
}

} // namespace wholefile
