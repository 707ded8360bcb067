/*
 * Turns a series and size-row choice into pop-up rows or sheet sides. Standard series come from
 * arkkimitat's tables. Custom sizes come from the list passed in, indexed by row.
 */
#include "geometry/sheetchoice.h"

#include "shell/arkkimitat.h"
#include "shell/numbers.h"

namespace geometry {

QStringList sizeNames(std::int64_t series, const QList<CustomSheetSize>& customSizes)
{
    if (series == arkkimitat::kCustomSeries) {
        QStringList names;
        for (const CustomSheetSize& size : customSizes)
            names << size.name;
        return names;
    }
    return arkkimitat::sheetNames(series);
}

SheetSize sheetSize(std::int64_t series, std::int64_t row, bool inches, const QList<CustomSheetSize>& customSizes)
{
    // listIndex gives -1 when no size is chosen, which yields 0 by 0.
    if (row < 0)
        return {};
    // The table is read twice: the short side becomes the width and the long side the height.
    if (series < arkkimitat::kCustomSeries)
        return {arkinKoko(series, row, false, inches), arkinKoko(series, row, true, inches)};
    // The row is bounds-checked before indexing, so a stale row gives 0 by 0.
    if (row >= customSizes.size())
        return {};
    const CustomSheetSize& size = customSizes[row];
    return inches ? SheetSize{numbers::toReal(size.widthIn), numbers::toReal(size.heightIn)}
                  : SheetSize{numbers::toReal(size.widthMm), numbers::toReal(size.heightMm)};
}

QStringList hiddenSizeNames(const QList<CustomSheetSize>& customSizes)
{
    QString names = QStringLiteral("A4,A3,A2,A1,A0,B4,B3,B2,B1,B0");
    for (const CustomSheetSize& size : customSizes)
        names += QLatin1Char(',') + size.name;
    return names.split(QLatin1Char(','));
}

} // namespace geometry
