#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// Standard press-sheet sizes. Series (SheetSeriesIndex): 0 ISO A, 1 ISO B,
// 2 ISO C, 3 RA, 4 SRA, 5 JIS A, 6 JIS B, 7 CAN P, 8 non-metric; 9 is the
// user's custom sizes, which have no table here. Index 0 is the largest sheet.
namespace arkkimitat {

constexpr int kSeriesCount = 9;   // standard series with a table
constexpr int kCustomSeries = 9;  // the custom sizes
constexpr double kMmPerInch = 25.4;

// Number of sheets in a series; 0 for a series without a table.
int sheetCount(std::int64_t series);

// One side of a sheet in whole millimetres; 0 outside the tables.
std::int64_t mm(std::int64_t series, std::int64_t index, bool longSide);

// One side in inches: tabulated for ISO A, B, C, JIS A and the non-metric
// series, millimetres / 25.4 (unrounded) for RA, SRA, JIS B and CAN P;
// 0 outside the tables.
double inches(std::int64_t series, std::int64_t index, bool longSide);

// Sheet names of a series, in index order; empty for a series without a table.
QStringList sheetNames(std::int64_t series);

// The series' name as listed in the series pop-up menus ("ISO A", ...,
// "Non metric"); empty outside 0..8.
QString seriesName(std::int64_t series);

} // namespace arkkimitat

// The size lookup: one side of a standard sheet (series, index, long side,
// inches), 0 when the series or index has no sheet.
double arkinKoko(std::int64_t series, std::int64_t index, bool longSide, bool inch);
