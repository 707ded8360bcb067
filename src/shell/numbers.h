#pragma once

#include <QString>
#include <cstdint>

// Text <-> number conversions shared by the whole program. Reading is lenient
// in the manner users of the program expect: the leading number of a text is
// taken, anything after it is ignored, and a text that does not begin with a
// number reads as 0. The decimal point is "." in every locale; a lone ","
// (no "." anywhere in the text) is read as a decimal point too, so numbers
// typed or stored under a comma locale still read.
namespace numbers {

// The leading real number of a text (after blanks), 0 when there is none.
// Never NaN or infinite.
double toReal(const QString& text);

// The leading number of a text, truncated toward zero and held within the
// 64-bit range.
std::int64_t toInteger(const QString& text);

// A real as the shortest text that reads back to exactly the same value:
// "." as decimal point, no group separators, whole numbers without a point
// ("10", "0.1", "-2.5"). Values of very large or very small magnitude use an
// exponent ("1e+22").
QString realText(double value);

// A number as the user typed it, with the decimal sign written as "." for
// the texts the program keeps: a lone "," (read as the decimal sign, see
// above) becomes "."; any other text comes back as it stands ("3,5" gives
// "3.5", "5.50" stays "5.50").
QString withDecimalPoint(const QString& text);

// A 64-bit integer as plain decimal digits.
QString integerText(std::int64_t value);

// A real truncated toward zero to a 64-bit integer, saturating at the ends of
// the range; 0 for NaN.
std::int64_t truncateToInteger(double value);

} // namespace numbers
