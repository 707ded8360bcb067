#include "shell/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace numbers {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The longest prefix of `text` (after blanks) shaped like
// [sign] digits [. digits] [e [sign] digits], with `point` as decimal point,
// rewritten with "." for the standard parser.
std::string leadingNumber(const QString& text, QChar point)
{
    std::string out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        if (text[i] == QLatin1Char('-'))
            out += '-';
        ++i;
    }
    bool mantissaDigits = false;
    while (i < n && isDigit(text[i])) {
        out += char(text[i].unicode());
        mantissaDigits = true;
        ++i;
    }
    if (i < n && text[i] == point) {
        std::string fraction;
        qsizetype j = i + 1;
        while (j < n && isDigit(text[j]))
            fraction += char(text[j++].unicode());
        if (!fraction.empty() || mantissaDigits) {
            out += '.';
            out += fraction;
            mantissaDigits = mantissaDigits || !fraction.empty();
            i = j;
        }
    }
    if (!mantissaDigits)
        return {};
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+')))
            exponent += char(text[j++].unicode());
        bool expDigits = false;
        while (j < n && isDigit(text[j])) {
            exponent += char(text[j++].unicode());
            expDigits = true;
        }
        if (expDigits)
            out += exponent;
    }
    return out;
}

// Whether a number that is out of the range of a double (as `leadingNumber`
// writes it) is so by being too large rather than too small: whether its
// first significant digit stands left of the decimal point, however many
// digits and whatever exponent bring it there ("1" and 400 zeros, "1e400",
// but not "0.<400 zeros>1" nor "1e-400").
bool tooLarge(const std::string& number)
{
    const std::size_t e = number.find('e');
    const std::string_view mantissa = std::string_view(number).substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false; // zero
    // The power of ten of the first significant digit, held well within
    // range however long the text is.
    constexpr long long bound = 1'000'000'000'000LL;
    long long power = first < point ? (long long)(point - first) - 1 : -(long long)(first - point);
    if (e != std::string::npos) {
        const bool negative = number[e + 1] == '-';
        long long exponent = 0;
        for (std::size_t i = e + 1; i < number.size(); ++i) {
            if (number[i] >= '0' && number[i] <= '9')
                exponent = std::min(bound, exponent * 10 + (number[i] - '0'));
        }
        power += negative ? -exponent : exponent;
    }
    return power >= 0;
}

// A lone "," (no "." anywhere in the text) is the decimal sign.
bool hasDecimalComma(const QString& text)
{
    return text.count(QLatin1Char(',')) == 1 && !text.contains(QLatin1Char('.'));
}

} // namespace

double toReal(const QString& text)
{
    const std::string number = leadingNumber(text, hasDecimalComma(text) ? QLatin1Char(',') : QLatin1Char('.'));
    if (number.empty())
        return 0;
    double value = 0;
    const char* begin = number.data();
    const char* end = begin + number.size();
    const auto result = std::from_chars(begin, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large reads as the largest real, too small as 0.
        if (!tooLarge(number))
            return 0;
        return number.front() == '-' ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

std::int64_t truncateToInteger(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double upper = 9223372036854775808.0; // 2^63
    if (value >= upper)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -upper)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::trunc(value));
}

std::int64_t toInteger(const QString& text)
{
    return truncateToInteger(toReal(text));
}

QString realText(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // no "-0"
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString withDecimalPoint(const QString& text)
{
    if (!hasDecimalComma(text))
        return text;
    QString out = text;
    out.replace(QLatin1Char(','), QLatin1Char('.'));
    return out;
}

QString integerText(std::int64_t value)
{
    return QString::number(value);
}

} // namespace numbers
