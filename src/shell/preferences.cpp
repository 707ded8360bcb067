#include "shell/preferences.h"

#include "shell/kieliversiot.h"
#include "shell/numbers.h"

#include "shell/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

// Whether `name` in the folder `folder` still names the file open as `fd`;
// a link there is not followed.
bool namesStill(int folder, const QByteArray& name, int fd)
{
    struct stat opened{};
    struct stat now{};
    return ::fstat(fd, &opened) == 0 && ::fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0
        && sameFile(opened, now);
}

// A wait, for a message: "5 seconds", "0.3 seconds".
QString waitText(std::chrono::milliseconds wait)
{
    const qint64 ms = wait.count();
    if (ms == 1000)
        return QStringLiteral("1 second");
    return QStringLiteral("%1 seconds").arg(QString::number(double(ms) / 1000.0));
}

// The user that the process `pid` acts as: the effective user that
// /proc/<pid>/status tells, or else the owner of /proc/<pid>, which the
// system shows as that same user.
std::optional<uid_t> processUser(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        // "Uid:\t1000\t1000\t1000\t1000": real, effective, saved, file system.
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Uid:"))
                continue;
            bool ok = false;
            const qulonglong uid = line.mid(4).simplified().split(' ').value(1).toULongLong(&ok);
            if (ok && uid < std::numeric_limits<uid_t>::max())
                return uid_t(uid);
            break;
        }
    }
    struct stat st{};
    if (::stat(QStringLiteral("/proc/%1").arg(pid).toLatin1().constData(), &st) == 0)
        return st.st_uid;
    return std::nullopt;
}

// A user as a message names it: the user name, or the number where the
// system has no name for it.
QString userText(uid_t uid)
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : size_t(1024));
    struct passwd entry{};
    struct passwd* found = nullptr;
    int failed = 0;
    while ((failed = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found)) == ERANGE
        && buffer.size() < size_t(1) << 20)
        buffer.resize(buffer.size() * 2);
    if (failed == 0 && found && found->pw_name && *found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

// A name that another program chose, as a message shows it: its control
// and format characters (a line break, a character that turns the text's
// direction, an invisible tag) written as escapes, "\n", "\x1b", "\u202e",
// "\U000e0041", and so a backslash as "\\", so that the message stays one
// line and shows nothing but the name as it is.
QString escaped(const QString& name)
{
    QString shown;
    for (const char32_t c : name.toUcs4()) {
        const QChar::Category kind = QChar::category(c);
        if (c == U'\\')
            shown += QStringLiteral("\\\\");
        else if (c == U'\n')
            shown += QStringLiteral("\\n");
        else if (c == U'\t')
            shown += QStringLiteral("\\t");
        else if (c == U'\r')
            shown += QStringLiteral("\\r");
        else if (kind == QChar::Other_Control || kind == QChar::Other_Format || kind == QChar::Separator_Line
            || kind == QChar::Separator_Paragraph)
            shown += c < 0x100 ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'))
                : c < 0x10000  ? QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'))
                               : QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
        else
            shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}

// The process that holds a lock on the open file `fd`, as the system tells
// it in /proc/locks, with its user: "cat (process 1234, user alice)"; the
// name is the one the process chose, and tells nothing of whose it is, so
// the user tells another user's program from this user's. A name or a user
// that the system does not tell is left out; empty where it does not tell
// the process.
QString lockHolder(int fd)
{
    struct stat st{};
    QFile locks(QStringLiteral("/proc/locks"));
    if (::fstat(fd, &st) != 0 || !locks.open(QIODevice::ReadOnly))
        return {};
    // "1: FLOCK  ADVISORY  WRITE 1234 fe:01:5678 0 EOF"; a process that
    // waits for the lock has "->" after the number.
    const QByteArray file = QStringLiteral("%1:%2:%3")
                                 .arg(major(st.st_dev), 2, 16, QLatin1Char('0'))
                                 .arg(minor(st.st_dev), 2, 16, QLatin1Char('0'))
                                 .arg(quint64(st.st_ino))
                                 .toLatin1();
    for (QByteArray line = locks.readLine(); !line.isEmpty(); line = locks.readLine()) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields[1] == "->" || fields[5] != file)
            continue;
        const qint64 pid = fields[4].toLongLong();
        if (pid <= 0)
            continue;
        QString process = QStringLiteral("process %1").arg(pid);
        if (const std::optional<uid_t> user = processUser(pid))
            process += QStringLiteral(", user ") + userText(*user);
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        QByteArray name = comm.open(QIODevice::ReadOnly) ? comm.readAll() : QByteArray();
        if (name.endsWith('\n'))
            name.chop(1);
        return name.isEmpty() ? process : QStringLiteral("%1 (%2)").arg(escaped(QString::fromLocal8Bit(name)), process);
    }
    return {};
}

// Why a lock on `fd` could not be had: what held it, for how long.
QString heldFor(int fd, std::chrono::milliseconds wait)
{
    const QString holder = lockHolder(fd);
    return (holder.isEmpty() ? QStringLiteral("stayed locked by another process for %2")
                             : QStringLiteral("stayed locked by another process, %1, for %2"))
        .arg(holder, waitText(wait));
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
    // The lock file is `lockName` in the folder that the file's place holds:
    // where the writer writes, whatever happens to the names on the way.
    SaveLock(const wholefile::Place& place, const QByteArray& lockName)
        : m_place(place)
        , m_lockName(lockName)
        , m_lockPath(place.folderPath() + QLatin1Char('/') + QFile::decodeName(lockName))
    {
    }
    ~SaveLock()
    {
        if (m_lockFd >= 0) {
            // Removed while still held, and only when it is still ours: an
            // instance waiting for it then sees that it is gone and makes its own.
            if (namesStill(folder(), m_lockName, m_lockFd))
                ::unlinkat(folder(), m_lockName.constData(), 0);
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
        const Outcome lockFile = takeLockFile(why);
        if (lockFile == Outcome::Held)
            return false;
        // The file that the save will write; with none, there is nothing to
        // lock.
        QString ignored;
        for (;;) {
            m_fileFd = wholefile::openRegularFile(folder(), m_place.name(), O_RDWR | O_NOFOLLOW, ignored);
            if (m_fileFd < 0)
                m_fileFd = wholefile::openRegularFile(folder(), m_place.name(), O_RDONLY | O_NOFOLLOW, ignored);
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
                if (namesStill(folder(), m_place.name(), m_fileFd))
                    return true;
                break;
            case Outcome::Held:
                why = QStringLiteral("the file ") + heldFor(m_fileFd, m_wait);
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
    int folder() const { return m_place.folder(); }

    // Opens the lock file, made when there is none (`made` tells); a lock
    // file of another user is opened for reading, all that a lock needs. A
    // file that cannot be opened at all holds no lock of a running instance
    // (those are readable by all) and is removed, once, to make a new one. A
    // link there is not followed.
    int openLockFile(bool& made) const
    {
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        const char* name = m_lockName.constData();
        for (bool removed = false;;) {
            made = true;
            int fd = ::openat(folder(), name, O_RDWR | O_CREAT | O_EXCL | flags, 0644);
            if (fd < 0 && errno == EEXIST) {
                made = false;
                fd = ::openat(folder(), name, O_RDWR | flags);
                if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
                    fd = ::openat(folder(), name, O_RDONLY | flags);
                // Removed since it was there: made anew.
                if (fd < 0 && errno == ENOENT && Clock::now() < m_deadline)
                    continue;
            }
            if (fd >= 0 || removed || errno != EACCES)
                return fd;
            struct stat st{};
            if (::fstatat(folder(), name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
                || ::unlinkat(folder(), name, 0) != 0)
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
                if (outcome == Outcome::Held)
                    why = QStringLiteral("its lock file %1 ").arg(m_lockPath) + heldFor(fd, m_wait);
                ::close(fd);
                return outcome;
            }
            // The instance that held it may have removed it meanwhile: then
            // this lock is on a file nobody else will see, and a new one is made.
            if (namesStill(folder(), m_lockName, fd)) {
                m_lockFd = fd;
                return Outcome::Taken;
            }
            ::close(fd);
        }
    }

    const wholefile::Place& m_place;
    QByteArray m_lockName;
    QString m_lockPath;
    std::chrono::milliseconds m_wait{0};
    Clock::time_point m_deadline;
    int m_lockFd = -1;
    int m_fileFd = -1;
};

// Why a preference file of `size` bytes is not read or written: `said`
// tells the size (%1), and the rest that the program reads none so large. A
// size that would read as the bound itself at one decimal ("1.0 MiB") is
// told in bytes, and so is the bound then.
QString tooLarge(qint64 size, const QString& said)
{
    const QLocale c = QLocale::c();
    const auto shown = [&c](qint64 bytes, int decimals) {
        return c.formattedDataSize(bytes, decimals, QLocale::DataSizeIecFormat);
    };
    QString sizeText = shown(size, 1);
    QString boundText = shown(kLargestFile, 0);
    if (sizeText == shown(kLargestFile, 1)) {
        sizeText = QStringLiteral("%1 bytes").arg(size);
        boundText = QStringLiteral("%1 bytes (%2)").arg(kLargestFile).arg(boundText);
    }
    return said.arg(sizeText) + QStringLiteral(", and a preference file of the program is never larger than ")
        + boundText;
}

// The content of the preference file open as `fd`, unless it is larger than
// any that the program writes: such a file is not the program's, and reading
// it would hold the start up.
std::optional<QByteArray> readUpTo(int fd, QString& why)
{
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        why = systemError();
        return std::nullopt;
    }
    if (st.st_size > kLargestFile) {
        why = tooLarge(st.st_size, QStringLiteral("it is %1"));
        return std::nullopt;
    }
    std::optional<QByteArray> content = wholefile::readAll(fd, why, kLargestFile + 1);
    // It grew while it was read.
    if (content && content->size() > kLargestFile) {
        why = tooLarge(::fstat(fd, &st) == 0 ? qMax(qint64(st.st_size), content->size()) : content->size(),
            QStringLiteral("it is %1"));
        return std::nullopt;
    }
    return content;
}

} // namespace

bool save(const QString& path, const QByteArray& content, QString* error, std::chrono::milliseconds lockWait)
{
    QString why;
    // What the next start would not read is not written: the file read at
    // this start stays, byte for byte.
    if (content.size() > kLargestFile) {
        why = tooLarge(content.size(), QStringLiteral("the new content would be %1, nearly all of it custom sizes"));
        setError(error, wholefile::leftAsItIs(why));
        return false;
    }
    // The way to the file is walked once, its missing folders made, and the
    // folder reached is held: the lock file and the file are both written
    // there.
    wholefile::NoPlace noPlace = wholefile::NoPlace::Failed;
    const std::optional<wholefile::Place> place = wholefile::reach(path, why, true, &noPlace);
    if (!place && noPlace == wholefile::NoPlace::LinkRefused)
        wholefile::leftAsItIs(why);
    bool saved = false;
    if (place) {
        // What the save would refuse (a folder, a device, another user's
        // file in a shared folder) is refused before a lock file is made
        // beside it.
        SaveLock lock(*place, QFile::encodeName(QFileInfo(path).fileName() + QStringLiteral(".lock")));
        saved = wholefile::mayWrite(*place, why) && lock.take(lockWait, why)
            && wholefile::replace(*place, content, why);
    }
    setError(error, saved ? QString() : why);
    return saved;
}

std::optional<QByteArray> load(const QString& path, QString* error, std::chrono::milliseconds lockWait)
{
    // A file whose place another one takes each time it is opened (where
    // another user may rename files) is given up after as many opens as a
    // name that keeps changing is walked to (wholefile::kLinksAtMost).
    constexpr int kOpensAtMost = wholefile::kLinksAtMost;
    QString why;
    std::optional<QByteArray> content;
    const Clock::time_point deadline = Clock::now() + lockWait;
    for (int opens = 0;; ++opens) {
        if (opens == kOpensAtMost) {
            why = QStringLiteral("another file took its place each time it was opened, %1 times").arg(kOpensAtMost);
            break;
        }
        // Reached as the save reaches it: what the save would not write
        // through or over is not read either.
        std::optional<wholefile::Place> place;
        const int fd = wholefile::openToRead(path, place, why);
        if (fd < 0)
            break;
        // A save that holds the file is waited for; one that put a new file
        // in its place meanwhile has the new one read. Where files take no
        // lock, the file is read as it is.
        const Outcome locked = lockBy(fd, LOCK_SH, deadline, why);
        if (locked == Outcome::Held)
            why = QStringLiteral("it ") + heldFor(fd, lockWait);
        else if (locked == Outcome::Taken && !namesStill(place->folder(), place->name(), fd))
            why.clear();
        else
            content = readUpTo(fd, why);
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
