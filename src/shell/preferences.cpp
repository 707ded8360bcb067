#include "shell/preferences.h"

#include "shell/numbers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <cerrno>
#include <cstring>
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
bool saveInPlace(const QString& path, const QByteArray& content, QString* error)
{
    QFile file(path);
    // Unbuffered: what fails to go out is not kept back to fail again when
    // the previous bytes are written back.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        setError(error, file.errorString());
        return false;
    }
    const QByteArray previous = file.readAll();
    if (file.seek(0) && writeThrough(file, content, error) && file.resize(content.size()))
        return true;
    if (error->isEmpty())
        *error = file.errorString();
    const bool restored = file.seek(0) && writeThrough(file, previous, nullptr) && file.resize(previous.size());
    if (!restored)
        *error += QStringLiteral(" (the previous content could not be put back)");
    return false;
}

} // namespace

bool save(const QString& path, const QByteArray& content, QString* error)
{
    if (error)
        error->clear();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        QString why = file.errorString();
        // No temporary file beside it: a preference file that is already
        // there is overwritten in place rather than left as it was.
        if (QFileInfo(path).isFile()) {
            QString inPlace;
            if (saveInPlace(path, content, &inPlace))
                return true;
            why += QStringLiteral("; writing in place: ") + inPlace;
        }
        setError(error, why);
        return false;
    }
    if (!writeThrough(file, content, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

std::optional<QByteArray> load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace preferencefile
