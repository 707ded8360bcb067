/*
 * Checks the sheet size lookups. sizeNames lists the names of a series, with series 9 taken from
 * the custom sizes. sheetSize gives a width and height by series, row and unit, and
 * hiddenSizeNames gives ten standard names followed by the custom ones.
 */
#include "geometry/sheetchoice.h"

#include <gtest/gtest.h>
#include "qstringprinter.h"

using geometry::SheetSize;
using geometry::sheetSize;
using geometry::sizeNames;

namespace {

// Each entry holds a name, a width and height in millimetres, then a width and height in inches,
// as the sheetSize cases read them.
const QList<CustomSheetSize> kCustom = {
    {"Poster", "500", "700", "19.5", "27.5"},
    {"Card", "90", "50,5", "3.5", "2"},
};

TEST(SheetChoice, SizeNamesOfEachSeries)
{
    const QStringList isoA = sizeNames(0, {});
    EXPECT_EQ(isoA.join(','), "4A0,2A0,A0,A1,A2,A3,A4,A5,A6,A7,A8,A9,A10");
    EXPECT_EQ(sizeNames(3, {}).join(','), "RA0,RA1,RA2,RA3,RA4");
    EXPECT_EQ(sizeNames(7, {}).join(','), "P1,P2,P3,P4,P5,P6");
    EXPECT_EQ(sizeNames(8, {}).join(','), "E,D,C / Broadsheet,B / Ledger / Tabloid,A / Letter,Legal,Executive");
    EXPECT_EQ(sizeNames(9, kCustom), (QStringList{"Poster", "Card"}));
    // With no custom sizes, series 9 is empty, and series outside 0 to 9 give no names.
    EXPECT_TRUE(sizeNames(9, {}).isEmpty());
    EXPECT_TRUE(sizeNames(-1, kCustom).isEmpty());
    EXPECT_TRUE(sizeNames(10, kCustom).isEmpty());
}

TEST(SheetChoice, SheetSizeInEachUnit)
{
    const struct {
        std::int64_t series, row;
        bool inches;
        SheetSize sheet;
    } cases[] = {
        {0, 6, false, {210, 297}},
        {0, 6, true, {8.25, 11.75}},
        {8, 4, false, {216, 279}},
        {8, 4, true, {8.5, 11}},
        {0, -1, false, {}},   // no size chosen
        {0, 13, false, {}},   // beyond the series
        {-1, 3, false, {}},   // no series chosen
        {9, 0, false, {500, 700}},
        {9, 0, true, {19.5, 27.5}},
        {9, 1, false, {90, 50.5}}, // stored with a decimal comma
        {9, 2, false, {}},    // beyond the custom sizes
        {9, -1, true, {}},
    };
    for (const auto& c : cases) {
        // A series or row that is unchosen or out of range gives a default SheetSize rather than
        // failing.
        const SheetSize s = sheetSize(c.series, c.row, c.inches, kCustom);
        EXPECT_EQ(s, c.sheet) << c.series << "/" << c.row << "/" << c.inches << ": " << s.width << " x " << s.height;
    }
}

TEST(SheetChoice, HiddenSizeNamesAreTheTenStandardOnesThenTheCustomNames)
{
    EXPECT_EQ(geometry::hiddenSizeNames({}).join(','), "A4,A3,A2,A1,A0,B4,B3,B2,B1,B0");
    // Ten standard names plus the two custom ones.
    EXPECT_EQ(geometry::hiddenSizeNames(kCustom).size(), 12);
    EXPECT_EQ(geometry::hiddenSizeNames(kCustom).last(), "Card");
    // a name with a comma becomes two rows, an empty name an empty row
    const QStringList odd = geometry::hiddenSizeNames({{"a,b", "1", "1", "1", "1"}, {"", "1", "1", "1", "1"}});
    // mid(10) skips the ten standard names.
    EXPECT_EQ(odd.mid(10), (QStringList{"a", "b", ""}));
}

} // namespace
