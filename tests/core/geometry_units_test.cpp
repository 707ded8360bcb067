#include "geometry/fieldlimits.h"
#include "geometry/units.h"
#include "shell/numbers.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include "qstringprinter.h"

using geometry::convertedText;
using geometry::convertLengths;
using geometry::LengthTexts;

namespace {

TEST(Units, Conversions)
{
    EXPECT_EQ(geometry::millittuumiksi(25.4), 1);
    EXPECT_EQ(geometry::tuumatmilleiksi(0.5), 12.7);
    EXPECT_EQ(geometry::millituumalaatumuunnos(50.8, true), 2);
    EXPECT_EQ(geometry::millituumalaatumuunnos(2, false), 50.8);
    EXPECT_EQ(convertedText("0.5", false), "12.7");
    EXPECT_EQ(convertedText("1", false), "25.4");
    EXPECT_EQ(convertedText("25.4", true), "1");
    EXPECT_EQ(convertedText("", true), "0");
    EXPECT_EQ(convertedText("21", true), "0.8267716535");
}

// 30 mm of milling allowance is held at 25.4 mm, which is one inch.
TEST(Units, MillingAllowanceOf30MillimetresBecomesOneInch)
{
    const geometry::Rewrite held = geometry::clampMillingAllowance("30", false);
    ASSERT_EQ(held, "25.4");
    LengthTexts mm;
    mm.millingAllowances.fill(*held);
    const LengthTexts in = convertLengths(mm, true, {8.25, 11.75});
    for (const QString& text : in.millingAllowances)
        EXPECT_EQ(text, "1");
    for (const QString& text : convertLengths(in, false, {210, 297}).millingAllowances)
        EXPECT_EQ(text, "25.4");
}

// The shared margins are converted as the fields show them and not clamped:
// no sheet is known to clamp them against.
TEST(Units, SharedSheetMarginsTakeTheValueOfTheirConvertedText)
{
    const geometry::SheetMargins in = geometry::convertedSheetMargins({10, 0, 21, 1000}, true);
    EXPECT_EQ(in.top, 0.3937007874);
    EXPECT_EQ(in.bottom, 0);
    EXPECT_EQ(in.left, 0.8267716535);
    EXPECT_EQ(in.right, 39.37007874);
    const geometry::SheetMargins back = geometry::convertedSheetMargins(in, false);
    EXPECT_EQ(back.top, 10);
    EXPECT_EQ(back.left, 21);
    EXPECT_EQ(back.right, 1000);
}

TEST(Units, SwitchConvertsEveryLengthAndClampsOnceInTheNewUnit)
{
    LengthTexts mm;
    mm.sheetMargins = {"10", "21", "5", "29.7"}; // bottom, left, right, top on A4
    mm.pageMargins = {"0", "5", "", "-2", "200"};
    mm.millingAllowances = {"0", "3", "25.4", "", "12.7"};
    const LengthTexts in = convertLengths(mm, true, {8.25, 11.75});
    EXPECT_EQ(in.sheetMargins[LengthTexts::Bottom], "0.3937007874");
    EXPECT_EQ(in.sheetMargins[LengthTexts::Left], "0.825"); // 0.8268 is above a tenth of 8.25
    EXPECT_EQ(in.sheetMargins[LengthTexts::Right], "0.1968503937");
    EXPECT_EQ(in.sheetMargins[LengthTexts::Top], "1.169291339"); // within a tenth of 11.75
    // page margins keep their converted value, whatever the page's size was
    EXPECT_EQ(in.pageMargins, (std::array<QString, 5>{"0", "0.1968503937", "0", "0", "7.87401575"}));
    EXPECT_EQ(in.millingAllowances, (std::array<QString, 5>{"0", "0.1181102362", "1", "0", "0.5"}));

    const LengthTexts back = convertLengths(in, false, {210, 297});
    EXPECT_EQ(back.sheetMargins, (std::array<QString, 4>{"10", "20.955", "5", "29.7"}));
    EXPECT_EQ(back.pageMargins, (std::array<QString, 5>{"0", "5", "0", "0", "200"}));
    EXPECT_EQ(back.millingAllowances, (std::array<QString, 5>{"0", "3", "25.4", "0", "12.7"}));
}

// A length typed in one unit (at most four decimals) and converted there and
// back reads as typed.
TEST(Units, ThereAndBackGivesTheOriginal)
{
    auto roundTrip = [](const QString& typed, bool inchesFirst) {
        return convertedText(convertedText(typed, inchesFirst), !inchesFirst);
    };
    for (int tenths = 0; tenths <= 20000; ++tenths) {
        const QString typed = geometry::plainText(tenths / 10.0);
        ASSERT_EQ(roundTrip(typed, true), typed);
    }
    QRandomGenerator random(5);
    for (int i = 0; i < 20000; ++i) {
        const QString typed = geometry::plainText(random.bounded(100000000) / 10000.0);
        ASSERT_EQ(roundTrip(typed, true), typed);   // mm -> inch -> mm
        ASSERT_EQ(roundTrip(typed, false), typed);  // inch -> mm -> inch
    }
}

} // namespace
