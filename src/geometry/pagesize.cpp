/*
 * Works out the largest page each imposition model fits on a press sheet. largestPage picks a
 * model by tab and pairs one width helper with one height helper. Each helper takes the sheet side
 * less its two sheet margins, divides it by the pages laid along it, then subtracts the page
 * margin and milling allowance.
 */
#include "geometry/pagesize.h"

#include "shell/preferences.h"

namespace geometry {

SheetMargins sheetMarginsOf(const AppSettings& settings)
{
    // The values must follow SheetMargins' member order: top, bottom, left, right.
    return {settings.arkintopmargi, settings.arkinbottommargi, settings.arkinvasenmargi, settings.arkinoikeamargi};
}

double arkinkayttoleveys(double w, const SheetMargins& m)
{
    return w - m.left - m.right;
}

double arkinkayttokorkeus(double h, const SheetMargins& m)
{
    return h - m.bottom - m.top;
}

double leve4(double a, double b, double c, const SheetMargins& m)
{
    return arkinkayttokorkeus(a, m) / 2 - b - c;
}

double kork4(double a, double b, const SheetMargins& m)
{
    return arkinkayttoleveys(a, m) - 2 * b;
}

double leve8(double a, double b, double c, const SheetMargins& m)
{
    return arkinkayttoleveys(a, m) / 2 - b - c;
}

double kork8(double a, double b, const SheetMargins& m)
{
    return arkinkayttokorkeus(a, m) / 2 - 2 * b;
}

double leve8l(double a, double b, double c, const SheetMargins& m)
{
    return arkinkayttokorkeus(a, m) / 4 - b - c;
}

double kork8l(double a, double b, const SheetMargins& m)
{
    return arkinkayttoleveys(a, m) - 2 * b;
}

double leve12(double a, double b, double c, const SheetMargins& m)
{
    return arkinkayttoleveys(a, m) / 2 - b - c;
}

double kork12(double a, double b, const SheetMargins& m)
{
    return arkinkayttokorkeus(a, m) / 3 - 2 * b;
}

double leve16(double a, double b, double c, const SheetMargins& m)
{
    return arkinkayttokorkeus(a, m) / 4 - b - c;
}

double kork16(double a, double b, const SheetMargins& m)
{
    return arkinkayttoleveys(a, m) / 2 - 2 * b;
}

std::optional<PageSize> largestPage(std::int64_t tab, double w, double h, double pageMargin, double milling,
    const SheetMargins& m)
{
    // Tabs 0, 2 and 4 pass the sheet height to the width helper and the width to the height
    // helper, so their pages lie turned on the sheet. For tab 1 with w 700, h 1000, all margins
    // 10, milling 3 and page margin 5, leve8 gives (700 - 20) / 2 - 3 - 5 = 332 and kork8 gives
    // (1000 - 20) / 2 - 10 = 480.
    switch (tab) {
    case 0: return PageSize{leve4(h, milling, pageMargin, m), kork4(w, pageMargin, m)};
    case 1: return PageSize{leve8(w, milling, pageMargin, m), kork8(h, pageMargin, m)};
    case 2: return PageSize{leve8l(h, milling, pageMargin, m), kork8l(w, pageMargin, m)};
    case 3: return PageSize{leve12(w, milling, pageMargin, m), kork12(h, pageMargin, m)};
    case 4: return PageSize{leve16(h, milling, pageMargin, m), kork16(w, pageMargin, m)};
    default: return std::nullopt;
    }
}

} // namespace geometry
