#include "shell/preferences.h"

#include "shell/kieliversiot.h"
#include "shell/numbers.h"

#include "shell/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace preferencefile {

namespace {
const QString kIdentification = QStringLiteral(u"ZQ\u2211\u25CA.v0");

QString line(const char* key, const QStringList& values)
{
    return QString::fromLatin1(key) + QLatin1Char('\t') + values.join(QLatin1Char('\t'));
}
} // namespace

QString totuusarvonumerona(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString customSizesLine(const QString& customSizesText)
{
    return customSizesText.isEmpty() ? QString() : QStringLiteral("omatmitat\t") + customSizesText;
}

QByteArray write(const AppSettings& s, const QStringList& extraLines, const std::optional<WindowLines>& window)
{
    using numbers::integerText;
    using numbers::realText;
    QStringList lines{
        kIdentification,
        line("ikkunanpaikat", {integerText(s.ikkunantop), integerText(s.ikkunanleft)}),
        line("aipaikat", {integerText(s.aikkunatop), integerText(s.aikkunaleft)}),
        line("arkkimargi", {realText(s.arkintopmargi), realText(s.arkinbottommargi), realText(s.arkinvasenmargi),
                               realText(s.arkinoikeamargi)}),
        line("mitattuumina", {totuusarvonumerona(s.mitattuumina)}),
        line("arkkijarje", {integerText(s.arkinkokoindeksi[0])}),
        line("arkkivalinta", {integerText(s.arkinkokoindeksi[1])}),
    };
    if (window) {
        lines << line("taittovalinta", {integerText(window->taittovalinta)});
        lines << line("sivukohtaiset", {window->sivukohtaiset});
    }
    lines << line("muistaPParvot", {totuusarvonumerona(s.muistaPagePanelArvot)});
    lines << line("nimitykset", {integerText(s.puoltennimet)});
    for (const QString& extra : extraLines) {
        if (!extra.isEmpty())
            lines << extra;
    }
    return lines.join(QLatin1Char('\n')).toUtf8();
}

QString lineValue(const QString& line)
{
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    return tab < 0 ? QString() : line.mid(tab + 1);
}

void read(const QByteArray& content, AppSettings& s,
    const std::function<void(const QString& key, const QString& line)>& otherLine)
{
    QString text = QString::fromUtf8(content);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.isEmpty())
        return;
    for (const QString& l : text.split(QLatin1Char('\n'))) {
        const QStringList f = l.split(QLatin1Char('\t'));
        const QString key = f.value(0);
        auto integer = [&](int field) { return numbers::toInteger(f.value(field - 1)); };
        auto real = [&](int field) { return numbers::toReal(f.value(field - 1)); };
        auto boolean = [&](int field) { return f.value(field - 1) == QLatin1String("1"); };
        if (key == QLatin1String("ikkunanpaikat")) {
            s.ikkunantop = integer(2);
            s.ikkunanleft = integer(3);
        } else if (key == QLatin1String("aipaikat")) {
            s.aikkunatop = integer(2);
            s.aikkunaleft = integer(3);
        } else if (key == QLatin1String("arkkimargi")) {
            s.arkintopmargi = real(2);
            s.arkinbottommargi = real(3);
            s.arkinvasenmargi = real(4);
            s.arkinoikeamargi = real(5);
        } else if (key == QLatin1String("mitattuumina")) {
            s.mitattuumina = boolean(2);
        } else if (key == QLatin1String("arkkijarje")) {
            s.arkinkokoindeksi[0] = integer(2);
        } else if (key == QLatin1String("arkkivalinta")) {
            s.arkinkokoindeksi[1] = integer(2);
        } else if (key == QLatin1String("muistaPParvot")) {
            s.muistaPagePanelArvot = boolean(2);
        } else if (key == QLatin1String("nimitykset")) {
            s.puoltennimet = integer(2);
        } else if (otherLine) {
            otherLine(key, l);
        }
    }
}

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Makes the folder that is to hold the file, and any folder above it.
bool makeFolder(const QString& folder, QString& why)
{
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), failure);
    if (!failure)
        return true;
    why = QStringLiteral("the folder %1 could not be created: %2")
              .arg(folder, QString::fromLocal8Bit(failure.message().c_str()));
    return false;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool sameFile(int a, int b)
{
    struct stat sa{};
    struct stat sb{};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sameFile(sa, sb);
}

enum class Outcome { Taken, Held, Unusable };

using Clock = std::chrono::steady_clock;

// Waits until the open file `fd` is locked (`how`: LOCK_SH or LOCK_EX), or
// another process held it till `deadline`, or it cannot be locked.
Outcome lockBy(int fd, int how, Clock::time_point deadline, QString& why)
{
    while (::flock(fd, how | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            why = systemError();
            return Outcome::Unusable;
        }
        if (Clock::now() >= deadline)
            return Outcome::Held;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return Outcome::Taken;
}

// Whether `name` still names the file open as `fd`.
bool namesStill(const QByteArray& name, int fd)
{
    struct stat opened{};
    struct stat now{};
    return ::fstat(fd, &opened) == 0 && ::stat(name.constData(), &now) == 0 && sameFile(opened, now);
}

// The lock that a save holds from start to end, so that instances saving at
// the same moment write one after the other, and an instance starting reads
// no file half-written. It is the system's lock on an open file, which ends
// with the process that holds it: only a running instance makes a save wait,
// whatever a crash or another user left behind.
// Two files are locked: "PlexivaPref.lock" beside the preference file, made
// for the save and removed after it, which orders the saves even where there
// is no preference file yet; and the preference file itself, which the reader
// at the start locks shared (load()), so that a file written in place is read
// only whole. Where no lock file can be made or used (a folder that takes no
// new file, a folder of that name, a file that can be neither opened nor
// removed), the preference file's lock alone orders the saves.
class SaveLock {
public:
    explicit SaveLock(const QString& path)
        : m_path(path)
        , m_lockPath(path + QStringLiteral(".lock"))
    {
    }
    ~SaveLock()
    {
        if (m_lockFd >= 0) {
            // Removed while still held, and only when it is still ours: an
            // instance waiting for it then sees that it is gone and makes its own.
            if (namesStill(m_lockName, m_lockFd))
                ::unlink(m_lockName.constData());
            ::close(m_lockFd);
        }
        if (m_fileFd >= 0)
            ::close(m_fileFd);
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool take(std::chrono::milliseconds wait, QString& why)
    {
        m_wait = wait;
        m_deadline = Clock::now() + wait;
        // The lock file stands in the folder that the file's name leads to,
        // reached as the writer reaches it; none is made or used where the
        // way there is a link that may not be followed (the writer refuses
        // the file then).
        QString ignored;
        const std::optional<QString> folder = wholefile::finalName(QFileInfo(m_path).path(), ignored);
        if (folder)
            m_lockName = QFile::encodeName(*folder + QLatin1Char('/') + QFileInfo(m_lockPath).fileName());
        const Outcome lockFile = folder ? takeLockFile(why) : Outcome::Unusable;
        if (lockFile == Outcome::Held)
            return false;
        // The file that the save will write (a link followed as the writer
        // follows it); with none, there is nothing to lock, and a link that
        // may not be followed is the writer's to report.
        const std::optional<QString> target = wholefile::finalName(m_path, ignored);
        if (!target)
            return true;
        const QByteArray name = QFile::encodeName(*target);
        for (;;) {
            m_fileFd = wholefile::openRegularFile(*target, O_RDWR | O_NOFOLLOW, ignored);
            if (m_fileFd < 0)
                m_fileFd = wholefile::openRegularFile(*target, O_RDONLY | O_NOFOLLOW, ignored);
            if (m_fileFd < 0)
                return true;
            // The file may be the lock file itself (a hard link at the lock
            // file's name): locked already, and a second lock on it, through
            // another open file, would wait for the first.
            if (m_lockFd >= 0 && sameFile(m_fileFd, m_lockFd))
                return true;
            switch (lockBy(m_fileFd, LOCK_EX, m_deadline, why)) {
            case Outcome::Taken:
                // Another save may have put a new file in its place meanwhile.
                if (namesStill(name, m_fileFd))
                    return true;
                break;
            case Outcome::Held:
                why = QStringLiteral("another running instance of the program kept the file locked for %1 ms")
                          .arg(m_wait.count());
                return false;
            case Outcome::Unusable:
                if (lockFile == Outcome::Taken)
                    return true;
                why = QStringLiteral("it could not be locked: ") + why;
                return false;
            }
            ::close(m_fileFd);
            m_fileFd = -1;
        }
    }

private:
    // Opens the lock file, made when there is none (`made` tells); a lock
    // file of another user is opened for reading, all that a lock needs. A
    // file that cannot be opened at all holds no lock of a running instance
    // (those are readable by all) and is removed, once, to make a new one. A
    // link there is not followed.
    int openLockFile(bool& made) const
    {
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        for (bool removed = false;;) {
            made = true;
            int fd = ::open(m_lockName.constData(), O_RDWR | O_CREAT | O_EXCL | flags, 0644);
            if (fd < 0 && errno == EEXIST) {
                made = false;
                fd = ::open(m_lockName.constData(), O_RDWR | flags);
                if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
                    fd = ::open(m_lockName.constData(), O_RDONLY | flags);
                // Removed since it was there: made anew.
                if (fd < 0 && errno == ENOENT && Clock::now() < m_deadline)
                    continue;
            }
            if (fd >= 0 || removed || errno != EACCES)
                return fd;
            struct stat st{};
            if (::lstat(m_lockName.constData(), &st) != 0 || !S_ISREG(st.st_mode) || ::unlink(m_lockName.constData()) != 0)
                return -1;
            removed = true;
        }
    }

    Outcome takeLockFile(QString& why)
    {
        for (;;) {
            bool made = false;
            const int fd = openLockFile(made);
            if (fd < 0)
                return Outcome::Unusable;
            struct stat st{};
            if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
                ::close(fd);
                return Outcome::Unusable;
            }
            // Readable by every user, so that their instances can wait for it
            // too, whatever the umask: only a file that this save made is
            // changed, never one that was there (a hard link to another file).
            if (made && st.st_nlink == 1 && (st.st_mode & 0777) != 0644)
                ::fchmod(fd, 0644);
            QString ignored;
            const Outcome outcome = lockBy(fd, LOCK_EX, m_deadline, ignored);
            if (outcome != Outcome::Taken) {
                ::close(fd);
                if (outcome == Outcome::Held)
                    why = QStringLiteral("another running instance of the program kept its lock file %1 locked "
                                         "for %2 ms")
                              .arg(m_lockPath)
                              .arg(m_wait.count());
                return outcome;
            }
            // The instance that held it may have removed it meanwhile: then
            // this lock is on a file nobody else will see, and a new one is made.
            if (namesStill(m_lockName, fd)) {
                m_lockFd = fd;
                return Outcome::Taken;
            }
            ::close(fd);
        }
    }

    QString m_path;
    QString m_lockPath;
    QByteArray m_lockName;
    std::chrono::milliseconds m_wait{0};
    Clock::time_point m_deadline;
    int m_lockFd = -1;
    int m_fileFd = -1;
};

} // namespace

bool save(const QString& path, const QByteArray& content, QString* error, std::chrono::milliseconds lockWait)
{
    QString why;
    bool saved = makeFolder(QFileInfo(path).absolutePath(), why);
    if (saved) {
        SaveLock lock(path);
        saved = lock.take(lockWait, why) && wholefile::replace(path, content, why);
    }
    setError(error, saved ? QString() : why);
    return saved;
}

std::optional<QByteArray> load(const QString& path, QString* error, std::chrono::milliseconds lockWait)
{
    QString why;
    std::optional<QByteArray> content;
    const Clock::time_point deadline = Clock::now() + lockWait;
    // Looked at before it is opened: a named pipe would hold the reader until
    // something wrote to it, and opening a device may do things of its own.
    while (wholefile::isRegularFile(path, why)) {
        const int fd = wholefile::openRegularFile(path, O_RDONLY, why);
        if (fd < 0)
            break;
        // A save that holds the file is waited for; one that put a new file
        // in its place meanwhile has the new one read. Where files take no
        // lock, the file is read as it is.
        const Outcome locked = lockBy(fd, LOCK_SH, deadline, why);
        if (locked == Outcome::Held)
            why = QStringLiteral("another running instance of the program kept it locked for %1 ms")
                      .arg(lockWait.count());
        else if (locked == Outcome::Taken && !namesStill(QFile::encodeName(path), fd))
            why.clear();
        else
            content = wholefile::readAll(fd, why);
        ::close(fd);
        if (content || !why.isEmpty())
            break;
    }
    setError(error, content ? QString() : why);
    return content;
}

QString kAsetuksetLukematta(const QString& language)
{
    return localized::lookup("preferencefile", "kAsetuksetLukematta",
        "The preference file \"%1\" could not be read: %2. This run starts with the default settings, and the "
        "file will be left as it is.",
        language);
}

QString kAsetuksetTallentamatta(const QString& language)
{
    return localized::lookup("preferencefile", "kAsetuksetTallentamatta",
        "The settings of this run were not saved to \"%1\": %2.", language);
}

} // namespace preferencefile
