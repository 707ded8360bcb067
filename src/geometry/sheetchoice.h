#pragma once

#include "geometry/units.h"
#include "shell/customsizes.h"

#include <QList>
#include <QStringList>
#include <cstdint>

// The press sheet chosen in a main window: a series (0..8 the standard
// series, 9 the user's custom sizes) and a size row within it.
namespace geometry {

// The rows of the size pop-up for a series: the sheet names of a standard
// series, largest first; the names of the custom sizes, in store order, for
// series 9; none for any other series (also -1, no series chosen).
QStringList sizeNames(std::int64_t series, const QList<CustomSheetSize>& customSizes);

// The sheet of size row `row` of `series` in inches or millimetres: for a
// standard series its shorter side as width and its longer side as height,
// from that unit's own table; for a custom size the width and height cells
// stored for that unit, read leniently. 0 by 0 when no row is chosen (-1) or
// the series or row has no sheet (a custom row beyond the store included).
SheetSize sheetSize(std::int64_t series, std::int64_t row, bool inches, const QList<CustomSheetSize>& customSizes);

// The rows of the hidden size-name pop-up: "A4", "A3", "A2", "A1", "A0",
// "B4", "B3", "B2", "B1", "B0", then the custom sizes' names, all split at
// "," (a name holding a comma gives several rows, an empty name an empty row).
QStringList hiddenSizeNames(const QList<CustomSheetSize>& customSizes);

} // namespace geometry
