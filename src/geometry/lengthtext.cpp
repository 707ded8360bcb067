#include "geometry/lengthtext.h"

#include "shell/numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

constexpr int kMaxPlainDecimals = 15;
// Plain values nearer to 0 than this are written "0".
constexpr double kPlainZero = 5e-11;
// A limit written as plain text and rounded down has this many decimals.
constexpr int kPlainLimitDecimals = 10;
constexpr int kSizeDecimals = 4;
// A plain text may differ from its value by this much, relative to it.
constexpr double kPlainTolerance = 5e-10;
// Values from this magnitude on are written with an exponent.
constexpr double kLargest = 1e15;

// `text` as written with a fixed number of decimals, tidied: trailing zeros
// and a bare point dropped, "-0" made "0".
QString tidy(QString text)
{
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        return QStringLiteral("0");
    return text;
}

QString fixed(double value, int decimals)
{
    return tidy(QString::number(value, 'f', decimals));
}

bool writable(double value)
{
    return std::isfinite(value) && std::abs(value) < kLargest;
}

} // namespace

QString plainText(double value)
{
    if (!writable(value))
        return numbers::realText(value);
    if (std::abs(value) < kPlainZero)
        return QStringLiteral("0");
    for (int decimals = 0; decimals < kMaxPlainDecimals; ++decimals) {
        const QString text = QString::number(value, 'f', decimals);
        if (std::abs(numbers::toReal(text) - value) <= kPlainTolerance * std::abs(value))
            return tidy(text);
    }
    return fixed(value, kMaxPlainDecimals);
}

QString roundedText(const QString& text, int decimals)
{
    static const QRegularExpression plainNumber(QStringLiteral("^(-?)(\\d*)([.,])(\\d*)$"));
    const QRegularExpressionMatch m = plainNumber.match(text);
    const QString fraction = m.captured(4);
    if (!m.hasMatch() || decimals < 0 || fraction.size() <= decimals)
        return text;
    // The digits kept, rounded at the last of them.
    QString digits = m.captured(2) + fraction.left(decimals);
    bool carry = fraction[decimals] >= QLatin1Char('5');
    for (qsizetype i = digits.size() - 1; carry && i >= 0; --i) {
        carry = digits[i] == QLatin1Char('9');
        digits[i] = carry ? QLatin1Char('0') : QChar(digits[i].unicode() + 1);
    }
    if (carry)
        digits.prepend(QLatin1Char('1'));
    const qsizetype whole = digits.size() - decimals;
    QString kept = digits.mid(whole);
    while (kept.endsWith(QLatin1Char('0')))
        kept.chop(1);
    QString out = digits.left(whole);
    if (out.isEmpty())
        out = QStringLiteral("0");
    if (!kept.isEmpty())
        out += m.captured(3) + kept;
    // No "-0".
    const bool zero = std::none_of(out.cbegin(), out.cend(), [](QChar c) { return c >= '1' && c <= '9'; });
    return zero ? out : m.captured(1) + out;
}

QString shownNumber(const QString& text, const std::function<bool(const QString&)>& fits, int fewestDecimals)
{
    QString shown = text;
    if (fits(shown))
        return shown;
    for (int decimals = int(text.size()); decimals >= fewestDecimals; --decimals) {
        const QString rounded = roundedText(text, decimals);
        if (rounded == shown)
            continue;
        shown = rounded;
        if (fits(shown))
            break;
    }
    return shown;
}

QString sizeText(double value)
{
    if (!writable(value))
        return numbers::realText(value);
    if (value == std::floor(value))
        return fixed(value, 0);
    return fixed(value, kSizeDecimals);
}

bool isAbove(double value, double limit)
{
    return value > limit + 1e-12 * std::max(1.0, std::abs(limit));
}

QString textAtMost(double limit, TextForm form)
{
    const QString text = form == TextForm::Plain ? plainText(limit) : sizeText(limit);
    if (!writable(limit) || !isAbove(numbers::toReal(text), limit))
        return text;
    const int decimals = form == TextForm::Plain ? kPlainLimitDecimals : kSizeDecimals;
    const double step = std::pow(10.0, -decimals);
    // Rounding to the nearest went up; one step down at the last decimal
    // reads back below the limit (further steps only guard against the
    // rounding of the subtraction itself).
    QString down = fixed(limit, decimals);
    for (int tries = 0; tries < 3 && isAbove(numbers::toReal(down), limit); ++tries)
        down = fixed(numbers::toReal(down) - step, decimals);
    return down;
}

} // namespace geometry
