/*
 * Turns a PageSetup into one text and reads it back. toText writes the heading, then each field as
 * name=value, all joined by ";". The printer and paper names are percent-encoded as UTF-8, and
 * numbers are written by numbers::realText. fromText checks the heading and gathers the remaining
 * fields by name into a hash. It then checks every required field before it builds anything, so it
 * returns either a whole setup or nothing.
 */
#include "printing/pagesetup.h"

#include "shell/numbers.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <array>
#include <cmath>

namespace pagesetup {

namespace {

const QString kHeading = QStringLiteral("PlexivaPageSetup/1");

// Position i names Unit(i), because unitName and unitOf convert by index. A new unit needs its
// name at the same place as its enumerator.
constexpr std::array<const char*, 6> kUnitNames = {"mm", "pt", "in", "pica", "didot", "cicero"};

QString unitName(Unit unit)
{
    return QString::fromLatin1(kUnitNames[std::size_t(unit)]);
}

std::optional<Unit> unitOf(const QString& name)
{
    for (std::size_t i = 0; i < kUnitNames.size(); ++i) {
        if (name == QLatin1String(kUnitNames[i]))
            return Unit(i);
    }
    return std::nullopt;
}

QString encoded(const QString& value)
{
    // Percent-encoding leaves only ASCII letters, digits and -._~ as they are, so a ";", "=" or
    // "," in a name cannot split a field. For example, "Office Laser" becomes "Office%20Laser".
    // The result is ASCII, which is why decoded can read it back with toLatin1.
    return QString::fromLatin1(value.toUtf8().toPercentEncoding());
}

QString decoded(const QString& value)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value.toLatin1()));
}

QString numberList(std::initializer_list<double> values)
{
    QStringList texts;
    for (double v : values)
        texts << numbers::realText(v);
    return texts.join(QLatin1Char(','));
}

// Exactly `count` finite numbers joined by ",", or nothing.
std::optional<QList<double>> numbersOf(const QString& text, qsizetype count)
{
    // An empty or missing field splits into one empty text, so it fails any count above 1. With
    // count 2, "210,297" gives {210, 297}.
    const QStringList texts = text.split(QLatin1Char(','));
    if (texts.size() != count)
        return std::nullopt;
    QList<double> values;
    for (const QString& t : texts) {
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return std::nullopt;
        values << v;
    }
    return values;
}

} // namespace

QString toText(const PageSetup& s)
{
    const QStringList fields = {
        kHeading,
        QStringLiteral("printer=") + encoded(s.printerName),
        QStringLiteral("paper=") + encoded(s.paperKey),
        QStringLiteral("size=") + numberList({s.paperWidth, s.paperHeight}),
        QStringLiteral("sizeunit=") + unitName(s.paperUnit),
        QStringLiteral("orientation=") + (s.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait")),
        QStringLiteral("margins=") + numberList({s.marginLeft, s.marginTop, s.marginRight, s.marginBottom}),
        QStringLiteral("marginunit=") + unitName(s.marginUnit),
    };
    return fields.join(QLatin1Char(';'));
}

std::optional<PageSetup> fromText(const QString& text)
{
    const QStringList fields = text.split(QLatin1Char(';'));
    if (fields.value(0) != kHeading)
        return std::nullopt;
    QHash<QString, QString> values;
    for (qsizetype i = 1; i < fields.size(); ++i) {
        // A field without "=" or with an empty name (eq is 0) is dropped. For a name given twice,
        // insert keeps the last value.
        const qsizetype eq = fields[i].indexOf(QLatin1Char('='));
        if (eq > 0)
            values.insert(fields[i].left(eq), fields[i].mid(eq + 1));
    }
    const auto size = numbersOf(values.value(QStringLiteral("size")), 2);
    const auto margins = numbersOf(values.value(QStringLiteral("margins")), 4);
    const auto paperUnit = unitOf(values.value(QStringLiteral("sizeunit")));
    const auto marginUnit = unitOf(values.value(QStringLiteral("marginunit")));
    const QString orientation = values.value(QStringLiteral("orientation"));
    if (!size || !margins || !paperUnit || !marginUnit)
        return std::nullopt;
    if (orientation != QLatin1String("portrait") && orientation != QLatin1String("landscape"))
        return std::nullopt;
    // A paper size of zero or below is refused. Margins may be 0 but not below.
    if (!((*size)[0] > 0 && (*size)[1] > 0))
        return std::nullopt;
    for (double m : *margins) {
        if (m < 0)
            return std::nullopt;
    }
    PageSetup s;
    // Unlike the checked fields, a missing printer or paper is accepted and reads as empty.
    s.printerName = decoded(values.value(QStringLiteral("printer")));
    s.paperKey = decoded(values.value(QStringLiteral("paper")));
    s.paperWidth = (*size)[0];
    s.paperHeight = (*size)[1];
    s.paperUnit = *paperUnit;
    s.landscape = orientation == QLatin1String("landscape");
    s.marginLeft = (*margins)[0];
    s.marginTop = (*margins)[1];
    s.marginRight = (*margins)[2];
    s.marginBottom = (*margins)[3];
    s.marginUnit = *marginUnit;
    return s;
}

} // namespace pagesetup
