#include "dialogs/customsizeedit.h"

#include "geometry/lengthtext.h"
#include "shell/arkkimitat.h"
#include "shell/numbers.h"

namespace customsizeedit {

ListRow addedRow(const QString& name, const QString& typedWidth, const QString& typedHeight)
{
    const QString width = numbers::withDecimalPoint(typedWidth);
    const QString height = numbers::withDecimalPoint(typedHeight);
    ListRow row;
    row.name = name.isEmpty() ? width + QLatin1Char('x') + height : name;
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

namespace {
const QChar kRefused[] = {QLatin1Char('&'), QChar(0x00A7), QLatin1Char(','), QLatin1Char('\t'), QLatin1Char('\n'),
    QLatin1Char('\r')};
} // namespace

std::optional<QChar> refusedCharacter(const QString& name)
{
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
