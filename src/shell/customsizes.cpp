/*
 * Writes and reads the custom sheet list as one text on the same separators, "§" between records
 * and "&" between fields. A list written by toText therefore reads back field for field, but since
 * nothing is escaped, a name holding either separator splits differently.
 */
#include "shell/customsizes.h"

#include "geometry/lengthtext.h"
#include "shell/arkkimitat.h"
#include "shell/numbers.h"

namespace customsizes {

namespace {
const QChar kRecordSeparator(0x00A7); // "§"
const QChar kFieldSeparator('&');
} // namespace

QString toText(const QList<CustomSheetSize>& sizes)
{
    QStringList records;
    records.reserve(sizes.size());
    for (const CustomSheetSize& s : sizes)
        records << QStringList{s.widthMm, s.heightMm, s.name, s.widthIn, s.heightIn}.join(kFieldSeparator);
    return records.join(kRecordSeparator);
}

QList<CustomSheetSize> fromPreferenceLine(const QString& line)
{
    QList<CustomSheetSize> sizes;
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.value(0) != QLatin1String("omatmitat"))
        return sizes;
    const QString value = fields.value(1);
    if (value.isEmpty())
        return sizes;
    for (const QString& record : value.split(kRecordSeparator)) {
        const QStringList f = record.split(kFieldSeparator);
        // Stored order is width, height, name, then inches; value() makes a missing field empty,
        // so "500&700&X" gets name "X" and computed inches.
        CustomSheetSize size{f.value(2), f.value(0), f.value(1), f.value(3), f.value(4)};
        if (size.widthIn.isEmpty())
            size.widthIn = geometry::plainText(numbers::toReal(size.widthMm) / arkkimitat::kMmPerInch);
        if (size.heightIn.isEmpty())
            size.heightIn = geometry::plainText(numbers::toReal(size.heightMm) / arkkimitat::kMmPerInch);
        sizes.append(size);
    }
    return sizes;
}

} // namespace customsizes
