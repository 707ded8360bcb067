/*
 * Helpers of the custom sheet size editor: field texts become a list row, a list row becomes a
 * store record holding both units, store rows are mapped through a commit, and names are screened
 * for separator characters. Numbers stay as text and are parsed only to order or convert them.
 */
#include "dialogs/customsizeedit.h"

#include "geometry/lengthtext.h"
#include "geometry/units.h"
#include "shell/arkkimitat.h"
#include "shell/numbers.h"

namespace customsizeedit {

ListRow addedRow(const QString& name, const QString& typedWidth, const QString& typedHeight)
{
    const QString width = numbers::withDecimalPoint(typedWidth);
    const QString height = numbers::withDecimalPoint(typedHeight);
    ListRow row;
    row.name = name.isEmpty() ? width + QLatin1Char('x') + height : name;
    // Strict less-than: for width "30" and height "20" the else branch gives width "20" and height
    // "30"; equal values also take that branch.
    if (numbers::toReal(width) < numbers::toReal(height)) {
        row.width = width;
        row.height = height;
    } else {
        row.width = height;
        row.height = width;
    }
    return row;
}

CustomSheetSize committedSize(const ListRow& row, bool inches)
{
    auto other = [inches](const QString& text) {
        // With inches in force the other unit is millimetres, so the value is multiplied by
        // kMmPerInch; otherwise it is divided.
        const double value = numbers::toReal(text);
        return geometry::plainText(inches ? value * arkkimitat::kMmPerInch : value / arkkimitat::kMmPerInch);
    };
    if (inches)
        return {row.name, other(row.width), other(row.height), row.width, row.height};
    return {row.name, row.width, row.height, other(row.width), other(row.height)};
}

ListRow listedRow(const CustomSheetSize& size, bool inches)
{
    if (inches)
        return {size.name, size.widthIn, size.heightIn};
    return {size.name, size.widthMm, size.heightMm};
}

QString fieldInUnit(const QString& text, bool inches)
{
    return text.isEmpty() ? text : geometry::convertedText(text, inches);
}

QList<int> rowsAfterCommit(const QList<int>& origins, int storeRows)
{
    // Every store row starts as -1 (removed) until an origin names it: origins {2, -1, 0} with 3
    // store rows give {2, -1, 0}. Origins outside the store are skipped.
    QList<int> after(qMax(storeRows, 0), -1);
    for (int row = 0; row < origins.size(); ++row) {
        const int origin = origins[row];
        if (origin >= 0 && origin < after.size())
            after[origin] = row;
    }
    return after;
}

std::int64_t rowAfterCommit(const QList<int>& rowsAfter, std::int64_t row)
{
    if (row < 0 || row >= rowsAfter.size())
        return row;
    return rowsAfter[qsizetype(row)];
}

namespace {
const QChar kRefused[] = {QLatin1Char('&'), QChar(0x00A7), QLatin1Char(','), QLatin1Char('\t'), QLatin1Char('\n'),
    QLatin1Char('\r')};
} // namespace

std::optional<QChar> refusedCharacter(const QString& name)
{
    // The result is the first refused character in the order of the name, not of the table.
    for (const QChar c : name) {
        for (const QChar refused : kRefused) {
            if (c == refused)
                return c;
        }
    }
    return std::nullopt;
}

QString refusedCharacterMessage(QChar character)
{
    QString what;
    if (character == QLatin1Char('\t'))
        what = QStringLiteral("a tab");
    else if (character == QLatin1Char('\n') || character == QLatin1Char('\r'))
        what = QStringLiteral("a line end");
    else
        what = QStringLiteral("\"") + character + QStringLiteral("\"");
    return QStringLiteral("A sheet size name cannot contain %1. The size was not added.").arg(what);
}

} // namespace customsizeedit
