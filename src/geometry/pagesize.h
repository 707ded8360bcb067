#pragma once

#include <cstdint>
#include <optional>

struct AppSettings;

// The largest page that fits a press sheet for each imposition model. All
// lengths are in the unit in force; nothing is limited, so margins too large
// for the sheet give negative sizes.
namespace geometry {

// The four sheet margins (left and right lie along the long edges).
struct SheetMargins {
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
};

// The sheet margins held in the shared settings.
SheetMargins sheetMarginsOf(const AppSettings& settings);

// Usable width: w less the left and right margins.
double arkinkayttoleveys(double w, const SheetMargins& margins);
// Usable height: h less the bottom and top margins.
double arkinkayttokorkeus(double h, const SheetMargins& margins);

// Page width (a sheet side, the milling allowance, the page margin) and page
// height (the other sheet side, the page margin) of each model: 4 pages,
// 8 pages, 8 pages strip, 12 pages, 16 pages. The milling allowance comes off
// the width once; the page margin once off the width and twice off the height.
double leve4(double a, double b, double c, const SheetMargins& margins);
double kork4(double a, double b, const SheetMargins& margins);
double leve8(double a, double b, double c, const SheetMargins& margins);
double kork8(double a, double b, const SheetMargins& margins);
double leve8l(double a, double b, double c, const SheetMargins& margins);
double kork8l(double a, double b, const SheetMargins& margins);
double leve12(double a, double b, double c, const SheetMargins& margins);
double kork12(double a, double b, const SheetMargins& margins);
double leve16(double a, double b, double c, const SheetMargins& margins);
double kork16(double a, double b, const SheetMargins& margins);

struct PageSize {
    double width = 0;
    double height = 0;
};

// The largest page of model `tab` (0 = 4 pages .. 4 = 16 pages) on a sheet
// of sheetWidth by sheetHeight with the given page margin and milling
// allowance; nothing for a tab outside 0..4.
std::optional<PageSize> largestPage(std::int64_t tab, double sheetWidth, double sheetHeight, double pageMargin,
    double millingAllowance, const SheetMargins& margins);

} // namespace geometry
