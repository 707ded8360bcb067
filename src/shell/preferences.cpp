#include "shell/preferences.h"

#include "shell/numbers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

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

bool save(const QString& path, const QByteArray& content, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(content) != content.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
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
