/*
 * Converts lengths between millimetres and inches and rewrites a window's length texts after a
 * unit switch. Each text is read as a real, converted by millituumalaatumuunnos and written back
 * through plainText. convertLengths then applies the field-limit functions once per field: sheet
 * margins are clamped against the sheet side they lie along, milling allowances against the new
 * unit's limit, and page margins only to not below zero.
 */
#include "geometry/units.h"

#include "geometry/fieldlimits.h"
#include "shell/arkkimitat.h"
#include "shell/numbers.h"

namespace geometry {

double millittuumiksi(double mm)
{
    return mm / arkkimitat::kMmPerInch;
}

double tuumatmilleiksi(double inches)
{
    return inches * arkkimitat::kMmPerInch;
}

double millituumalaatumuunnos(double length, bool inchesInForce)
{
    // The argument is in the other unit. With inches in force, 50.8 (mm) becomes 2; with
    // millimetres in force, 2 (inches) becomes 50.8.
    return inchesInForce ? millittuumiksi(length) : tuumatmilleiksi(length);
}

QString convertedText(const QString& text, bool inchesInForce)
{
    return plainText(millituumalaatumuunnos(numbers::toReal(text), inchesInForce));
}

SheetMargins convertedSheetMargins(const SheetMargins& margins, bool inches)
{
    const auto converted = [inches](double length) {
        return numbers::toReal(plainText(millituumalaatumuunnos(length, inches)));
    };
    return {converted(margins.top), converted(margins.bottom), converted(margins.left), converted(margins.right)};
}

std::array<QString, 4> sheetMarginTexts(const SheetMargins& margins)
{
    // The order bottom, left, right, top matches LengthTexts::SheetMargin, not the field order of
    // SheetMargins.
    return {numbers::realText(margins.bottom), numbers::realText(margins.left), numbers::realText(margins.right),
        numbers::realText(margins.top)};
}

namespace {

// The converted text, or the clamp's correction of it.
QString clamped(const QString& converted, const Rewrite& correction)
{
    return correction ? *correction : converted;
}

} // namespace

LengthTexts convertLengths(const LengthTexts& before, bool inches, SheetSize sheet)
{
    LengthTexts after;
    // Index i follows LengthTexts::SheetMargin, so each margin is clamped against its own side.
    for (int i = 0; i < 4; ++i) {
        const QString text = convertedText(before.sheetMargins[i], inches);
        // Bottom and Top lie along the sheet's height, while Left and Right lie along its width.
        // For example, i = 0 (Bottom) is checked against sheet.height.
        const bool alongHeight = i == LengthTexts::Bottom || i == LengthTexts::Top;
        after.sheetMargins[i] = clamped(text, clampSheetMargin(text, alongHeight ? sheet.height : sheet.width));
    }
    // Page margins and milling allowances share the same five model pages, so one loop rewrites
    // both.
    for (int t = 0; t < 5; ++t) {
        const QString margin = convertedText(before.pageMargins[t], inches);
        // A negative converted page margin becomes "0"; any other value is kept as converted, with
        // no upper bound.
        after.pageMargins[t] = numbers::toReal(margin) < 0 ? QStringLiteral("0") : margin;
        const QString milling = convertedText(before.millingAllowances[t], inches);
        after.millingAllowances[t] = clamped(milling, clampMillingAllowance(milling, inches));
    }
    return after;
}

} // namespace geometry
