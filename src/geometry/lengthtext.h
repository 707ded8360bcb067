#pragma once

#include <QString>

#include <functional>

// How lengths are written into the fields of a main window. Every text uses
// "." as decimal point, no group separators, no "-0", and a whole number is
// written without a point. Texts are read back with numbers::toReal.
namespace geometry {

// The default text of a length (what the program writes when it shows a
// value as it is): the fewest decimals that keep the text within about ten
// significant digits of the value (within 5e-10 of it, relatively). So
// 0.1 + 0.2 is written "0.3", 12.7 "12.7", 25 "25", and 21 / 25.4
// "0.8267716535"; a length typed with up to four decimals and converted to
// the other unit and back is written as it was typed. Values nearer to 0 than
// 5e-11 are written "0"; very large ones (1e15 and over) and non-finite ones
// in the form of numbers::realText.
QString plainText(double value);

// A number text as a field shows it rounded to at most `decimals` decimals
// (to the nearest, halves away from 0) with trailing zeros left out:
// "0.3937007874" to 4 decimals is "0.3937", "4.8611111111" "4.8611",
// "9.99996" "10". The decimal sign stays as written ("." or ","). A text
// with no more decimals than that, and any text that is not a plain decimal
// number ([-] digits [sign digits]), comes back as it stands.
QString roundedText(const QString& text, int decimals);

// The fewest decimals a number shown in too little room keeps (as many as
// the mask "9999.9999" takes).
inline constexpr int kFewestShownDecimals = 4;

// A number text as a place of limited room shows it (a field, a column of a
// list): the text itself when `fits` takes it, else the text rounded
// (roundedText) to the most decimals that `fits` takes, `fewestDecimals` at
// least; when not even that fits, the text rounded to `fewestDecimals` all
// the same. `fits` is asked about the texts from the longest on, and the
// text returned is the one it was asked about last. A text that is no plain
// decimal number is shown as it stands.
QString shownNumber(const QString& text, const std::function<bool(const QString&)>& fits,
    int fewestDecimals = kFewestShownDecimals);

// A page size or a clamped sheet margin: a whole number as its digits,
// anything else with at most four decimals, rounded to the nearest, trailing
// zeros left out ("148.5", "74.25", "-91.5", "0.5").
QString sizeText(double value);

// Which of the two forms a limit is written in.
enum class TextForm { Plain, Size };

// A limit written in `form` so that the text reads back no higher than the
// limit: the ordinary text when it does, else the limit with four (Size) or
// ten (Plain) decimals, rounded down. A field clamped to the text
// therefore stays within its limit when the clamp reads it again.
QString textAtMost(double limit, TextForm form);

// Whether `value` lies above `limit` by more than the noise of real
// arithmetic: a limit that is a decimal such as 50.03, computed as 500.3 / 10,
// is not exceeded by the text "50.03".
bool isAbove(double value, double limit);

} // namespace geometry
