#pragma once

#include "geometry/pagesize.h"

#include <QString>
#include <array>

// Millimetres and inches. 25.4 millimetres make an inch; conversions are
// plain real arithmetic, nothing cut or rounded.
namespace geometry {

double millittuumiksi(double mm);
double tuumatmilleiksi(double inches);

// A length given in the other unit, taken into the unit in force: divided by
// 25.4 when inches are in force, else multiplied by it.
double millituumalaatumuunnos(double length, bool inchesInForce);

// A length field's text taken into the unit in force, written as plain text
// (an empty text counts as 0).
QString convertedText(const QString& text, bool inchesInForce);

// The shared sheet margins taken into the unit in force, each as the value
// of its plain text (the value a sheet margin field stores when it shows the
// converted margin). Nothing is clamped.
SheetMargins convertedSheetMargins(const SheetMargins& margins, bool inchesInForce);

// The sheet a main window has chosen, in the unit in force; 0 by 0 when none.
struct SheetSize {
    double width = 0;
    double height = 0;
    bool operator==(const SheetSize&) const = default;
};

// Every length text that the unit switch rewrites in a main window.
struct LengthTexts {
    // The sheet margins in the order the switch writes them.
    enum SheetMargin { Bottom, Left, Right, Top };
    std::array<QString, 4> sheetMargins;
    std::array<QString, 5> pageMargins;       // one per model page
    std::array<QString, 5> millingAllowances; // one per model page
};

// The shared sheet margins as the texts a window shows them in, in the order
// of LengthTexts::sheetMargins: each the shortest text that reads back as
// the stored value, as the preference file writes it.
std::array<QString, 4> sheetMarginTexts(const SheetMargins& margins);

// The lengths of a window in the unit now in force: every text converted from
// what it was before the switch, then clamped once against the limits of the
// new unit: a sheet margin to a tenth of the side of `sheet` (read again in
// the new unit) it is measured along, a milling allowance to 25.4 mm or
// 1 inch, a page margin to not below 0. A page margin is not held to the
// page's size: it comes out as its converted value, as it fitted before.
LengthTexts convertLengths(const LengthTexts& before, bool inchesInForce, SheetSize sheet);

} // namespace geometry
