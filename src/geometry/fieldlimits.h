#pragma once

#include "geometry/lengthtext.h"

#include <QString>
#include <optional>

// The limits of the length fields of a main window. Each clamp takes the
// field's text as it stands and says what to write back into it: nothing when
// the text stands as typed (a value within the limits keeps its exact text,
// "5.50" included), else the corrected text. A corrected text is itself
// within the limits, so the clamp run again on it asks for nothing more.
// Empty or non-numeric text reads as 0 and stands.
namespace geometry {

using Rewrite = std::optional<QString>;

// Clamps `value` into [0, max(0, upper)]: "0" below 0, the upper limit
// written in `form` (and rounded down) above it. A negative upper limit
// clamps to 0, so the two bounds never contradict each other.
Rewrite clampValue(double value, double upper, TextForm form);

// The page margin's upper limit for a page of the given height and width
// computed with the margin `rememberedMargin`: the margin at which the page
// height (margin taken twice) or the page width (taken once) reaches 0,
// i.e. the smaller of height / 2 + margin and width + margin. It may be
// negative; the clamp treats that as 0.
double pageMarginLimit(double pageHeight, double pageWidth, double rememberedMargin);

// The page margin field: [0, limit], a corrected limit written as plain text.
Rewrite clampPageMargin(const QString& text, double limit);

// The largest milling allowance: 25.4 mm or 1 inch.
double millingAllowanceLimit(bool inches);

// The milling allowance field: [0, 25.4] in millimetres, [0, 1] in inches.
Rewrite clampMillingAllowance(const QString& text, bool inches);

// A sheet margin's upper limit: a tenth of the sheet side it is measured
// along (the height for top and bottom, the width for left and right).
double sheetMarginLimit(double sheetSide);

// A sheet margin field: [0, sheetSide / 10], a corrected limit written as a
// whole number or with at most four decimals, rounded down ("29.7",
// "1.7716" for the 450 mm side of SRA2 in inches).
Rewrite clampSheetMargin(const QString& text, double sheetSide);

} // namespace geometry
