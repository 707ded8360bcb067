/*
 * Implements the clamps of the length fields: each limit function computes an upper bound, and
 * each clamp reads the field's text with numbers::toReal and hands it to clampValue, which returns
 * the replacement text or nothing.
 */
#include "geometry/fieldlimits.h"

#include "geometry/lengthtext.h"
#include "shell/numbers.h"

#include <algorithm>

namespace geometry {

Rewrite clampValue(double value, double upper, TextForm form)
{
    if (value < 0)
        return QStringLiteral("0");
    // Flooring the limit at 0 first means a negative limit, such as -3, clamps the value 5 to the
    // text of 0.
    upper = std::max(0.0, upper);
    if (isAbove(value, upper))
        return textAtMost(upper, form);
    return std::nullopt;
}

double pageMarginLimit(double pageHeight, double pageWidth, double rememberedMargin)
{
    const double byHeight = pageHeight / 2 + rememberedMargin;
    const double byWidth = pageWidth + rememberedMargin;
    // Height 297, width 210 and margin 10 give byHeight 158.5 and byWidth 220, so the limit is
    // 158.5.
    return byHeight > byWidth ? byWidth : byHeight;
}

Rewrite clampPageMargin(const QString& text, double limit)
{
    return clampValue(numbers::toReal(text), limit, TextForm::Plain);
}

double millingAllowanceLimit(bool inches)
{
    return inches ? 1.0 : 25.4;
}

Rewrite clampMillingAllowance(const QString& text, bool inches)
{
    return clampValue(numbers::toReal(text), millingAllowanceLimit(inches), TextForm::Plain);
}

double sheetMarginLimit(double sheetSide)
{
    return sheetSide / 10;
}

Rewrite clampSheetMargin(const QString& text, double sheetSide)
{
    return clampValue(numbers::toReal(text), sheetMarginLimit(sheetSide), TextForm::Size);
}

} // namespace geometry
