/*
 * Checks the clamps that keep a typed length field within its limit. Each clamp returns a Rewrite
 * that is empty when the text stands and holds the replacement text otherwise. pageMarginLimit
 * derives the limit that clampPageMargin is checked against, clampSheetMargin takes a sheet side,
 * and clampMillingAllowance takes a unit flag. Fixed cases pin each rule, and a random run checks
 * that every rewrite is already settled.
 */
#include "geometry/fieldlimits.h"
#include "shell/numbers.h"

#include <QRandomGenerator>
#include <cmath>
#include <gtest/gtest.h>
#include "qstringprinter.h"

using geometry::clampMillingAllowance;
using geometry::clampPageMargin;
using geometry::clampSheetMargin;
using geometry::pageMarginLimit;
using geometry::Rewrite;

namespace {

// The empty Rewrite means the clamp leaves the typed text as it is.
const Rewrite stands = std::nullopt;

TEST(PageMargin, LimitIsWhereThePageHeightOrWidthReachesZero)
{
    // Every case fits the smaller of half the first argument and the second, plus the third: 200,
    // 50, 10 gives min(100, 50) + 10 = 60.
    EXPECT_EQ(pageMarginLimit(200, 130, 10), 110); // height: 100 + 10, width: 130 + 10
    EXPECT_EQ(pageMarginLimit(200, 50, 10), 60);
    EXPECT_EQ(pageMarginLimit(0, 0, 7), 7);       // no sheet: the remembered margin
    // Nothing here floors the limit at zero: with both sides negative, the smaller, -15, comes
    // back.
    EXPECT_EQ(pageMarginLimit(-20, -15, 0), -15);
}

TEST(PageMargin, ClampKeepsTypedTextWithinTheLimit)
{
    const struct {
        const char* text;
        double limit;
        // Text above the limit becomes the limit written in full, as "49.56175" shows. Text below
        // zero becomes "0". Text within the limit, empty text or text that is not a number stands,
        // with no tidying of forms such as "5.50".
        Rewrite rewrite;
    } cases[] = {
        {"120", 110, "110"},
        {"110", 110, stands},
        {"5.50", 110, stands},
        {"0", 110, stands},
        {"-3", 110, "0"},
        {"", 110, stands},
        {"abc", 110, stands},
        {"8", 7, "7"},
        {"6", 7, stands},
        {"74.35", 74.25 + 0.1, stands},
        {"49.6", 99.1235 / 2, "49.56175"},
        // a limit below 0 (a milling allowance wider than the page): clamped to 0, which stands
        {"3", -15, "0"},
        {"0", -15, stands},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clampPageMargin(c.text, c.limit), c.rewrite) << c.text << " / " << c.limit;
}

TEST(MillingAllowance, ClampedTo25Point4MillimetresOrOneInch)
{
    // The limit is 25.4 in millimetres and 1 in inches, and a negative allowance becomes "0".
    EXPECT_EQ(clampMillingAllowance("30", false), "25.4");
    EXPECT_EQ(clampMillingAllowance("25.4", false), stands);
    EXPECT_EQ(clampMillingAllowance("1.5", true), "1");
    EXPECT_EQ(clampMillingAllowance("1", true), stands);
    EXPECT_EQ(clampMillingAllowance("0", true), stands);
    EXPECT_EQ(clampMillingAllowance("-1", false), "0");
    EXPECT_EQ(clampMillingAllowance("", false), stands);
}

TEST(SheetMargin, ClampedToATenthOfItsSheetSide)
{
    EXPECT_EQ(clampSheetMargin("30", 297), "29.7");
    EXPECT_EQ(clampSheetMargin("25", 210), "21");
    EXPECT_EQ(clampSheetMargin("29.70", 297), stands);
    EXPECT_EQ(clampSheetMargin("21", 210), stands);
    // A side of 0 makes the limit 0, so any positive margin is written as "0".
    EXPECT_EQ(clampSheetMargin("5", 0), "0"); // no sheet chosen
    EXPECT_EQ(clampSheetMargin("-1", 297), "0");
    EXPECT_EQ(clampSheetMargin("", 297), stands);
    EXPECT_EQ(clampSheetMargin("1", 8.25), "0.825");
    // SRA2 in inches: the limit 1.77165... is written rounded down
    EXPECT_EQ(clampSheetMargin("2", 450 / 25.4), "1.7716");
    // 500.3 / 10 is not exactly 50.03 as a double, yet the typed text must stand.
    EXPECT_EQ(clampSheetMargin("50.03", 500.3), stands);
}

// Whatever a clamp writes, running the clamp again on it writes nothing: a
// field's change handler settles after one rewrite.
TEST(Clamps, SettleInOneStep)
{
    QRandomGenerator random(3);
    // Values run from -0.3 to 0.7 times a power of ten from 0.01 to 10000, so limits and sides can
    // be negative or tiny.
    auto anyValue = [&] { return (random.generateDouble() - 0.3) * std::pow(10.0, random.bounded(-2, 5)); };
    for (int i = 0; i < 20000; ++i) {
        const QString typed = geometry::plainText(anyValue());
        const double limit = pageMarginLimit(anyValue(), anyValue(), anyValue());
        const double side = anyValue();
        const bool inches = random.bounded(2) == 1;
        const Rewrite margin = clampPageMargin(typed, limit);
        const Rewrite sheet = clampSheetMargin(typed, side);
        const Rewrite milling = clampMillingAllowance(typed, inches);
        SCOPED_TRACE(typed.toStdString());
        // A rewrite must stand when clamped again. Page and sheet margins must also read back as
        // non-negative, which is not checked for the milling allowance.
        if (margin) {
            EXPECT_EQ(clampPageMargin(*margin, limit), stands) << limit;
            EXPECT_GE(numbers::toReal(*margin), 0);
        }
        if (sheet) {
            EXPECT_EQ(clampSheetMargin(*sheet, side), stands) << side;
            EXPECT_GE(numbers::toReal(*sheet), 0);
        }
        if (milling) {
            EXPECT_EQ(clampMillingAllowance(*milling, inches), stands);
        }
    }
}

} // namespace
