#include "shell/preferences.h"

#include "shell/kieliversiot.h"
#include "shell/numbers.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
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

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

// Why something that is not a regular file is not taken for the preference
// file.
QString notARegularFile(mode_t mode)
{
    const char* what = S_ISFIFO(mode) ? "a named pipe"
        : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
        : S_ISDIR(mode) ? "a folder"
        : S_ISSOCK(mode) ? "a socket"
                         : "not a regular file";
    return QStringLiteral("it is %1, not a regular file").arg(QLatin1String(what));
}

// What stands at `path` (a link followed): a regular file (true), nothing
// (false, `why` empty), or something that is no preference file or cannot
// be looked at (false, `why` says so).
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

// Opens `path` (O_RDONLY or O_RDWR) only when it is a regular file. The
// open itself does not wait, should a named pipe have taken the file's
// place since it was looked at; what was opened is looked at again.
int openRegularFile(const QString& path, int access, QString& why)
{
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

// Writes all of `content` to `file` and waits until it is on the disk. Qt
// keeps a small write in its buffer and reports success, so only the flush
// and the sync tell whether the bytes really went out (a full disk, a file
// size limit).
bool writeThrough(QFileDevice& file, const QByteArray& content, QString* error)
{
    const qint64 written = file.write(content);
    if (written != content.size() || !file.flush()) {
        setError(error,
            file.error() != QFileDevice::NoError
                ? file.errorString()
                : QStringLiteral("only %1 of %2 bytes could be written").arg(qMax<qint64>(written, 0)).arg(content.size()));
        return false;
    }
    if (::fsync(file.handle()) != 0) {
        setError(error, systemError());
        return false;
    }
    return true;
}

// Overwrites the file where it stands, for a folder that allows no new file
// beside it. On failure the previous bytes are written back and `error` says why.
bool saveInPlace(const QString& path, const QByteArray& content, QString& error)
{
    const int fd = openRegularFile(path, O_RDWR, error);
    QFile file;
    // Unbuffered: what fails to go out is not kept back to fail again when
    // the previous bytes are written back.
    if (fd < 0 || !file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) {
            error = file.errorString();
            ::close(fd);
        }
        return false;
    }
    const QByteArray previous = file.readAll();
    if (file.seek(0) && writeThrough(file, content, &error) && file.resize(content.size()))
        return true;
    if (error.isEmpty())
        error = file.errorString();
    const bool restored = file.seek(0) && writeThrough(file, previous, nullptr) && file.resize(previous.size());
    if (!restored)
        error += QStringLiteral(" (the previous content could not be put back)");
    return false;
}

// Makes the folder that is to hold the file, and any folder above it.
bool makeFolder(const QString& folder, QString& why)
{
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(nativePath(folder).toStdString()), failure);
    if (!failure)
        return true;
    why = QStringLiteral("the folder %1 could not be created: %2")
              .arg(folder, QString::fromLocal8Bit(failure.message().c_str()));
    return false;
}

// The lock that a save holds from start to end, so that instances saving at
// the same moment write one after the other. It is a lock file beside the
// preference file; where the folder takes no new file, the preference file
// itself is locked (then it can only be written in place, and no instance
// can put another file in its place).
class SaveLock {
public:
    explicit SaveLock(const QString& path)
        : m_path(path)
        , m_lockFile(path + QStringLiteral(".lock"))
    {
    }
    ~SaveLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool take(std::chrono::milliseconds wait, QString& why)
    {
        const QString held = QStringLiteral("another instance of the program is saving it (it stayed locked "
                                            "for %1 ms)")
                                 .arg(wait.count());
        if (m_lockFile.tryLock(int(wait.count())))
            return true;
        if (m_lockFile.error() == QLockFile::LockFailedError) {
            why = held;
            return false;
        }
        // No lock file here. A file to write in place is locked itself;
        // with none, nothing can be written, and the save says why.
        QString ignored;
        m_fd = openRegularFile(m_path, O_RDWR, ignored);
        if (m_fd < 0)
            m_fd = openRegularFile(m_path, O_RDONLY, ignored);
        if (m_fd < 0)
            return true;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                why = QStringLiteral("it could not be locked: ") + systemError();
                return false;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                why = held;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

private:
    QString m_path;
    QLockFile m_lockFile;
    int m_fd = -1;
};

bool saveLocked(const QString& path, const QByteArray& content, QString& why)
{
    // Only a regular file is replaced: a device or a named pipe that the
    // name stands for, or links to, is left as it is.
    if (!isRegularFile(path, why) && !why.isEmpty()) {
        why += QStringLiteral("; it was left as it is");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        why = file.errorString();
        // No temporary file beside it: a preference file that is already
        // there is overwritten in place rather than left as it was.
        if (QFileInfo(path).isFile()) {
            QString inPlace;
            if (saveInPlace(path, content, inPlace))
                return true;
            why += QStringLiteral("; writing in place: ") + inPlace;
        }
        return false;
    }
    if (!writeThrough(file, content, &why)) {
        file.cancelWriting();
        return false;
    }
    // Nothing but a regular file may have taken its place meanwhile.
    if (!isRegularFile(path, why) && !why.isEmpty()) {
        file.cancelWriting();
        why += QStringLiteral("; it was left as it is");
        return false;
    }
    if (!file.commit()) {
        why = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool save(const QString& path, const QByteArray& content, QString* error, std::chrono::milliseconds lockWait)
{
    QString why;
    bool saved = makeFolder(QFileInfo(path).absolutePath(), why);
    if (saved) {
        SaveLock lock(path);
        saved = lock.take(lockWait, why) && saveLocked(path, content, why);
    }
    setError(error, saved ? QString() : why);
    return saved;
}

std::optional<QByteArray> load(const QString& path, QString* error)
{
    QString why;
    setError(error, QString());
    // Looked at before it is opened: a named pipe would hold the start until
    // something wrote to it, and opening a device may do things of its own.
    if (!isRegularFile(path, why)) {
        setError(error, why);
        return std::nullopt;
    }
    const int fd = openRegularFile(path, O_RDONLY, why);
    if (fd < 0) {
        setError(error, why);
        return std::nullopt;
    }
    QByteArray content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            content.append(buffer, n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            setError(error, systemError());
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return content;
}

QString kAsetuksetTallentamatta(const QString& language)
{
    return localized::lookup("preferencefile", "kAsetuksetTallentamatta",
        "The settings of this run were not saved to \"%1\": %2.", language);
}

} // namespace preferencefile
