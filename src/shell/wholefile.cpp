#include "shell/wholefile.h"

#include <QFile>
#include <QScopeGuard>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wholefile {

namespace testing {
ssize_t (*write)(int fd, const void* buffer, size_t size) = ::write;
int (*fsync)(int fd) = ::fsync;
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
                         : "not a regular file";
    return QStringLiteral("it is %1, not a regular file").arg(QLatin1String(what));
}

// The folder that holds `name`.
QByteArray folderOf(const QByteArray& name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
}

// Whether the link `link` (of the owner `owner`) may be followed: in a shared
// folder (sticky, and every user may write to it) only a link of the user's
// own or of the folder's owner is.
bool mayFollow(const QByteArray& link, uid_t owner, QString& why)
{
    const QByteArray folder = folderOf(link);
    struct stat st{};
    if (::stat(folder.constData(), &st) != 0) {
        why = systemError();
        return false;
    }
    const bool shared = (st.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    if (!shared || owner == ::geteuid() || owner == st.st_uid)
        return true;
    why = QStringLiteral("it is a link that another user made in the shared folder %1, and such a link is not "
                         "followed")
              .arg(QFile::decodeName(folder));
    return false;
}

// Set-user-ID and set-group-ID, which new content never gets.
constexpr mode_t kSetIds = S_ISUID | S_ISGID;

// The permissions a file at `name` has now, or a new one gets.
mode_t permissionsFor(const QByteArray& name)
{
    struct stat st{};
    if (::stat(name.constData(), &st) == 0)
        return st.st_mode & 07777 & ~kSetIds;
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

// Writes `content` over the regular file `name` where it stands, for a
// folder that takes no new file or a file that may not be replaced. What
// would stop the write part-way is looked for first, before a byte of the
// old content is lost: the file-size limit, and room on the disk, taken by
// making the file long enough; should the write fail all the same, the old
// bytes it reached are put back. A link at `name` is not followed.
bool replaceInPlace(const QByteArray& name, const QByteArray& content, QString& why)
{
    if (!withinFileSizeLimit(content.size())) {
        why = systemError(EFBIG);
        return false;
    }
    const int fd = openRegularFile(QFile::decodeName(name), O_RDWR | O_NOFOLLOW, why);
    if (fd < 0)
        return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        why = systemError();
        return false;
    }
    const std::optional<QByteArray> previous = readAll(fd, why);
    if (!previous)
        return false;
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
    if (content.size() > previous->size()) {
        bool room = setSize(fd, content.size(), why);
        if (room && ::fallocate(fd, 0, 0, off_t(content.size())) != 0 && errno != EOPNOTSUPP && errno != ENOSYS) {
            why = systemError();
            room = false;
        }
        if (!room) {
            oldContentWhole = setSize(fd, previous->size(), ignored);
            return false;
        }
    }
    qsizetype reachedBytes = 0;
    oldContentWhole = false;
    const bool written = ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, content, why, &reachedBytes)
        && setSize(fd, content.size(), why) && sync(fd, why);
    if (written)
        return true;
    if (why.isEmpty())
        why = systemError();
    const QByteArray reached = previous->left(reachedBytes);
    oldContentWhole = ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, reached, ignored)
        && setSize(fd, previous->size(), ignored) && sync(fd, ignored);
    if (!oldContentWhole)
        why += QStringLiteral(" (the previous content could not be put back)");
    return false;
}

// Syncs the folder that holds `name`, so that the new name is on the disk too.
void syncFolderOf(const QByteArray& name)
{
    const int fd = ::open(folderOf(name).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::optional<QByteArray> readAll(int fd, QString& why)
{
    QByteArray content;
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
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

std::optional<QString> finalName(const QString& path, QString& why)
{
    QByteArray name = nativePath(path);
    for (int links = 0; links < 40; ++links) {
        // The first link on the way: a folder that leads to the file, or the
        // file's own name. Past a name that is not there, nothing is.
        QByteArray link;
        struct stat st{};
        for (qsizetype end = name.indexOf('/', 1); link.isEmpty(); end = name.indexOf('/', end + 1)) {
            const QByteArray prefix = end < 0 ? name : name.left(end);
            if (::lstat(prefix.constData(), &st) != 0 || (!S_ISLNK(st.st_mode) && end < 0))
                return QFile::decodeName(name);
            if (S_ISLNK(st.st_mode))
                link = prefix;
        }
        if (!mayFollow(link, st.st_uid, why))
            return std::nullopt;
        QByteArray target(4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(link.constData(), target.data(), size_t(target.size()));
        if (n < 0 || n >= target.size()) {
            why = n < 0 ? systemError() : QStringLiteral("its link is too long");
            return std::nullopt;
        }
        target.truncate(n);
        if (!target.startsWith('/')) {
            const qsizetype slash = link.lastIndexOf('/');
            if (slash >= 0)
                target.prepend(link.left(slash + 1));
        }
        // What follows the link is taken from where it leads.
        name = target + name.mid(link.size());
    }
    why = systemError(ELOOP);
    return std::nullopt;
}

bool isRegularFile(const QString& path, QString& why)
{
    why.clear();
    struct stat st{};
    if (::stat(nativePath(path).constData(), &st) != 0) {
        if (errno != ENOENT)
            why = systemError();
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = notARegularFile(st.st_mode);
        return false;
    }
    return true;
}

int openRegularFile(const QString& path, int access, QString& why)
{
    // O_NONBLOCK: the open does not wait, should a named pipe have taken the
    // file's place since it was looked at; what was opened is looked at again.
    const int fd = ::open(nativePath(path).constData(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = systemError();
        return -1;
    }
    struct stat st{};
    const bool looked = ::fstat(fd, &st) == 0;
    if (!looked || !S_ISREG(st.st_mode)) {
        why = looked ? notARegularFile(st.st_mode) : systemError();
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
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

bool replace(const QString& path, const QByteArray& content, QString& why)
{
    why.clear();
    const auto leftAsItIs = [&why] {
        why += QStringLiteral("; it was left as it is");
        return false;
    };
    const std::optional<QString> target = finalName(path, why);
    if (!target)
        return leftAsItIs();
    const QByteArray name = nativePath(*target);
    if (!isRegularFile(*target, why) && !why.isEmpty())
        return leftAsItIs();
    // A file that is already there is written over in place where it cannot
    // be replaced (`cause`), rather than left as it was.
    const auto writeInPlace = [&](const QString& cause) {
        why = cause;
        QString inPlace;
        if (!isRegularFile(*target, inPlace))
            return false;
        if (replaceInPlace(name, content, inPlace)) {
            why.clear();
            return true;
        }
        why += QStringLiteral("; writing it in place: ") + inPlace;
        return false;
    };

    // The new file beside the target, hidden while it is being written (its
    // name kept short enough for a target whose name is at the limit).
    const qsizetype slash = name.lastIndexOf('/');
    QByteArray temporary = name.left(slash + 1) + '.' + name.mid(slash + 1).left(200) + ".XXXXXX";
    const mode_t permissions = permissionsFor(name);
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return writeInPlace(QStringLiteral("no new file can be made beside it (%1)").arg(systemError()));
    struct stat written{};
    bool whole = ::fchmod(fd, permissions) == 0 || (why = systemError(), false);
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
    // Nothing but a regular file may have taken the target's place meanwhile.
    if (whole && !isRegularFile(*target, why) && !why.isEmpty()) {
        leftAsItIs();
        whole = false;
    }
    int renameError = 0;
    if (whole && ::rename(temporary.constData(), name.constData()) != 0) {
        renameError = errno;
        why = systemError(renameError);
        whole = false;
    }
    if (!whole) {
        ::unlink(temporary.constData());
        // Another user's file in a shared folder may be written but not
        // replaced.
        if (renameError == EPERM || renameError == EACCES)
            return writeInPlace(QStringLiteral("it cannot be replaced (%1)").arg(why));
        return false;
    }
    syncFolderOf(name);
    return true;
}

} // namespace wholefile
