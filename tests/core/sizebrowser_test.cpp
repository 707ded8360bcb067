/*
 * Tests the sheet-size browser's pure functions: the per-series drawing size and level count, the
 * hit test from a point to a level, each level's line, label, text size and highlight, and the
 * names, info texts, table rows and copied text built from the size tables. In the drawing, odd
 * levels cut the remaining piece with a vertical line and even levels with a horizontal one, each
 * halving the part left over by the level before. The corner left after the last cut belongs to no
 * level. Level 0 is hit in a band outside the drawing, and -1 means nothing was hit.
 */
#include "sizebrowser/sheetseries.h"

#include "qstringprinter.h"

#include <gtest/gtest.h>

using namespace sizebrowser;

namespace {

// Series numbers as the browser's functions take them; 9 is the list of custom sizes.
constexpr std::int64_t kIsoA = 0, kIsoB = 1, kIsoC = 2, kRA = 3, kSRA = 4, kJisA = 5, kJisB = 6, kCanP = 7,
                       kNonMetric = 8, kCustom = 9;

// A carriage return, the line separator the info texts use.
const QString CR(QChar(13));

// ---- The drawing and the hit test -------------------------------------------

TEST(SizeBrowserDrawing, EverySeriesHasItsPixelSizeAndLevels)
{
    struct Case {
        std::int64_t series, W, H, L;
    };
    // Each case lists the drawing's width, height and level count. RA, SRA and Non metric draw
    // four levels and CAN P five. The custom series has a 0 by 0 drawing but still reports 10
    // levels.
    const Case cases[] = {{kIsoA, 356, 252, 10}, {kIsoB, 424, 300, 10}, {kIsoC, 389, 275, 10},
        {kRA, 366, 258, 4}, {kSRA, 384, 270, 4}, {kJisA, 356, 252, 10}, {kJisB, 436, 309, 10},
        {kCanP, 258, 168, 5}, {kNonMetric, 335, 259, 4}, {kCustom, 0, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series);
        const Drawing d = drawingOf(c.series);
        EXPECT_EQ(d.W, c.W);
        EXPECT_EQ(d.H, c.H);
        EXPECT_EQ(d.L, c.L);
    }
}

TEST(SizeBrowserDrawing, HitTestAtTheEdgesOfThePieces)
{
    struct Case {
        std::int64_t series, x, y, level;
    };
    // For ISO A the level 0 band lies strictly between the 356 x 252 drawing and the same
    // rectangle shifted 15 pixels right and down. So (360, 100) hits it, while x = 356 or 371, or
    // y = 15 at the right side, miss. Level 1 starts at x = W/2: 178 hits it, 177 falls in level
    // 2. Level 2 starts at y = H/2 = 126 in the left half.
    const Case cases[] = {
        // ISO A, 356 x 252: the halves and quarters meet at exact quotients.
        {kIsoA, 178, 200, 1}, {kIsoA, 177, 200, 2}, {kIsoA, 100, 126, 2}, {kIsoA, 100, 125, 3},
        // The band is strictly inside its two rectangles.
        {kIsoA, 360, 100, 0}, {kIsoA, 100, 260, 0}, {kIsoA, 356, 100, -1}, {kIsoA, 371, 100, -1},
        {kIsoA, 360, 15, -1}, {kIsoA, 15, 260, -1}, {kIsoA, 370, 266, 0}, {kIsoA, 371, 266, -1},
        {kIsoA, 400, 300, -1},
        // The corner piece left after the last halving is no level.
        {kIsoA, 5, 5, -1}, {kIsoA, 5, 10, 10}, {kIsoA, 12, 5, 9},
        // W/2 of 389 is 194.5.
        {kIsoC, 194, 200, 2}, {kIsoC, 195, 200, 1},
        {kRA, 50, 30, -1}, {kRA, 50, 100, 4}, {kSRA, 50, 30, -1},
        {kNonMetric, 50, 30, -1}, {kNonMetric, 50, 100, 4},
        {kCanP, 40, 20, 5}, {kCanP, 20, 20, -1}, {kCanP, 20, 30, -1}, {kCanP, 40, 41, 5},
        {kJisB, 440, 300, 0}, {kJisB, 435, 308, 1},
        {kCustom, 100, 100, -1}, {kCustom, 0, 0, -1}, {kCustom, 10, 20, -1},
        // Left of or above the origin: the strip the other coordinate picks.
        {kIsoA, -3, 200, 2}, {kIsoA, 300, -3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << " (" << c.x << ", " << c.y << ")");
        EXPECT_EQ(mikaArkki(c.series, c.x, c.y), c.level);
    }
}

// Covers all nine standard series and levels 1 to 10, whatever each series' level count.
TEST(SizeBrowserDrawing, TheMiddleOfEveryPieceIsItsLevelAndLevelsPastTheLastAreNone)
{
    for (std::int64_t s = 0; s <= 8; ++s) {
        const Drawing d = drawingOf(s);
        for (std::int64_t k = 1; k <= 10; ++k) {
            SCOPED_TRACE(testing::Message() << "series " << s << " level " << k);
            // The highlight's centre is cast to integers, truncating, as the hit test takes whole
            // pixels.
            const QPointF c = levelShape(k, double(d.W), double(d.H)).highlight.center();
            EXPECT_EQ(mikaArkki(s, std::int64_t(c.x()), std::int64_t(c.y())), k <= d.L ? k : -1);
        }
        // Seven pixels past the right edge, or past the bottom, at mid-height or mid-width, is
        // inside the level 0 band.
        EXPECT_EQ(mikaArkki(s, d.W + 7, d.H / 2), 0);
        EXPECT_EQ(mikaArkki(s, d.W / 2, d.H + 7), 0);
    }
}

TEST(SizeBrowserDrawing, PiecesLinesAndLabelsOfTheLevels)
{
    // On ISO A's 356 x 252, level 1's line stands at x = 178 over the full height. Its label sits
    // 5 pixels right of the line and 5 above the foot. Its highlight is the right half inset by
    // one pixel: from 179, width 356 - 179 - 0.5 = 176.5, height 252 - 2.
    const LevelShape one = levelShape(1, 356, 252);
    EXPECT_EQ(one.line, QLineF(178, 0, 178, 252));
    EXPECT_EQ(one.label, QPointF(183, 247));
    EXPECT_EQ(one.textSize, 12);
    EXPECT_EQ(one.highlight, QRectF(179, 1, 176.5, 250));
    const LevelShape nine = levelShape(9, 356, 252);
    EXPECT_EQ(nine.line, QLineF(356.0 / 32, 0, 356.0 / 32, 252.0 / 16));
    // Text size shrinks with depth, from 12 at level 1 to 10 at level 5 and 8 at level 8; at level
    // 9 it is 0.
    EXPECT_EQ(nine.textSize, 0);
    EXPECT_EQ(levelShape(6, 356, 252).highlight, QRectF(1, 252.0 / 8 + 1, 356.0 / 8, 252.0 / 8));
    EXPECT_EQ(levelShape(2, 356, 252).line, QLineF(0, 126, 178, 126));
    EXPECT_EQ(levelShape(2, 356, 252).label, QPointF(5, 247));
    EXPECT_EQ(levelShape(5, 356, 252).textSize, 10);
    EXPECT_EQ(levelShape(8, 356, 252).textSize, 8);
    EXPECT_EQ(levelShape(8, 356, 252).label, QPointF(5, 252.0 / 8 - 5));
    // Level 0's highlight is the whole drawing inset by one pixel, unlike its hit area, which is
    // the outside band.
    EXPECT_EQ(levelShape(0, 356, 252).highlight, QRectF(1, 1, 354, 250));
}

TEST(SizeBrowserDrawing, LevelNames)
{
    struct Case {
        std::int64_t series, level;
        const char* name;
    };
    // CAN P's levels start at P1, and Non metric names only the part before the slash ("A" for "A
    // / Letter"). Levels past the drawn ones, negative levels, the custom series and unknown
    // series give an empty name.
    const Case cases[] = {{kIsoA, 0, "A0"}, {kIsoA, 10, "A10"}, {kIsoB, 3, "B3"}, {kIsoC, 7, "C7"},
        {kRA, 4, "RA4"}, {kSRA, 0, "SRA0"}, {kJisA, 0, "A0"}, {kJisB, 9, "B9"}, {kCanP, 0, "P1"},
        {kCanP, 5, "P6"}, {kNonMetric, 0, "E"}, {kNonMetric, 4, "A"}, {kNonMetric, 5, ""},
        {kNonMetric, -1, ""}, {kCustom, 1, ""}, {-1, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << " " << c.level);
        EXPECT_EQ(nimitys(c.series, c.level), QString::fromUtf8(c.name));
    }
}

// ---- Info texts ---------------------------------------------------------------

TEST(SizeBrowserTexts, TheSheetUnderThePointer)
{
    struct Case {
        std::int64_t series, level;
        bool inches;
        QString text;
    };
    // The format is name, three spaces, short "x" long, then CR; inches take three decimals and a
    // double quote. At ISO A and B level 0, a second line adds the two larger sheets in
    // parentheses, each followed by five spaces. JIS B opens with a CR, while Non metric puts the
    // name's parts the other way round and adds no CR.
    const Case cases[] = {
        {kIsoA, 4, false, "A4   210 mm x 297 mm" + CR},
        {kIsoA, 4, true, "A4   8.250\" x 11.750\"" + CR},
        {kIsoB, 0, false, "B0   1000 mm x 1414 mm" + CR + "(4B0   2000 mm x 2828 mm)     (2B0   1414 mm x 2000 mm)     "},
        {kIsoA, 0, false, "A0   841 mm x 1189 mm" + CR + "(4A0   1682 mm x 2378 mm)     (2A0   1189 mm x 1682 mm)     "},
        {kIsoA, 0, true,
            "A0   33.000\" x 46.750\"" + CR + "(4A0   66.250\" x 93.625\")     (2A0   46.750\" x 66.250\")     "},
        {kJisB, 0, false, CR + "B0   1030 mm x 1456 mm" + CR},
        {kJisB, 0, true, CR + "B0   40.551\" x 57.323\"" + CR},
        {kJisA, 0, false, "A0   841 mm x 1189 mm" + CR},
        {kIsoC, 10, false, "C10   28 mm x 40 mm" + CR},
        {kCanP, 0, false, "P1   560 mm x 860 mm" + CR},
        {kCanP, 5, false, "P6   107 mm x 140 mm" + CR},
        {kNonMetric, 4, true, "Letter / A   8.500\" x 11.000\""},
        {kNonMetric, 2, false, "Broadsheet / C   432 mm x 559 mm"},
        {kIsoA, -1, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << " " << c.level << " " << c.inches);
        EXPECT_EQ(pointerText(c.series, c.level, c.inches), c.text);
    }
    // The custom sizes write no text: the label keeps what it shows.
    EXPECT_EQ(pointerText(kCustom, 3, false), std::nullopt);
    // With no level under the pointer (-1), the custom series does return a text: the empty one.
    EXPECT_EQ(pointerText(kCustom, -1, false), QString());
}

TEST(SizeBrowserTexts, TheMarkedSheet)
{
    // Maps the host's size index to a level. ISO A and B have 4A0 and 2A0 before level 0, so index
    // 6 (A4) gives 4, index 0 gives -2, and -1 (no size) gives -3. CAN P has no such rows, so its
    // index is its level.
    EXPECT_EQ(markedLevel(kIsoA, 6), 4);
    EXPECT_EQ(markedLevel(kIsoB, 0), -2);
    EXPECT_EQ(markedLevel(kCanP, 2), 2);
    EXPECT_EQ(markedLevel(kIsoA, -1), -3);
    struct Case {
        std::int64_t series, marked;
        bool inches;
        QString text;
    };
    // Levels -1 and -2 name the 2B0 and 4B0 (or 2A0, 4A0) sheets. CAN P and Non metric texts end
    // without CR, and Non metric's marked levels reach Legal and Executive, which the drawing does
    // not show.
    const Case cases[] = {
        {kIsoA, 4, false, "A4   210 mm x 297 mm" + CR},
        {kIsoA, 0, false, "A0   841 mm x 1189 mm" + CR},
        {kIsoB, -1, false, "2B0   1414 mm x 2000 mm" + CR},
        {kIsoB, -2, false, "4B0   2000 mm x 2828 mm" + CR},
        {kIsoA, -2, true, "4A0   66.250\" x 93.625\"" + CR},
        {kJisB, 0, false, CR + "B0   1030 mm x 1456 mm" + CR},
        {kCanP, 0, false, "P1   560 mm x 860 mm"},
        {kCanP, 0, true, "P1   22.047\" x 33.858\""},
        {kCanP, 2, false, "P3   280 mm x 430 mm"},
        {kNonMetric, 5, false, "Legal   216 mm x 356 mm"},
        {kNonMetric, 6, true, "Executive   7.250\" x 10.500\""},
        // No size chosen in the host (size index -1), or a mark that the
        // series now shown has no sheet for: no text rather than a wrong name.
        {kIsoA, -3, false, ""},
        {kIsoB, -3, false, ""},
        {kCanP, -1, false, ""},
        {kNonMetric, -1, false, ""},
        {kNonMetric, 10, false, ""},
        {kRA, 5, false, ""},
        {kJisA, -1, false, ""},
        {kJisA, 11, false, ""},
        {-1, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << " " << c.marked << " " << c.inches);
        EXPECT_EQ(markedText(c.series, c.marked, c.inches), c.text);
    }
    // For the custom series markedText returns no value at all, not an empty string.
    EXPECT_EQ(markedText(kCustom, 0, false), std::nullopt);
    // Non metric has rows 0 to 6, so 6 is a sheet and 7 is not; ISO A's -2 is its 4A0.
    EXPECT_TRUE(isSheetOf(kNonMetric, 6));
    EXPECT_FALSE(isSheetOf(kNonMetric, 7));
    EXPECT_TRUE(isSheetOf(kIsoA, -2));
    EXPECT_FALSE(isSheetOf(kCustom, 0));
}

// ---- The table and copying ----------------------------------------------------

TEST(SizeBrowserTable, RowsOfEverySeriesInBothUnits)
{
    // Row counts of each table, including the 4A0 and 2A0 rows, the same in both units.
    const int counts[] = {13, 13, 11, 5, 5, 11, 11, 6, 7};
    for (int s = 0; s < 9; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(tableRows(s, false, {}).size(), counts[s]);
        EXPECT_EQ(tableRows(s, true, {}).size(), counts[s]);
    }
    struct Case {
        std::int64_t series;
        int row;
        bool inches;
        const char *name, *shortSide, *longSide;
    };
    // Rows are table rows, not levels: ISO A's row 6 is A4 because rows 0 and 1 are 4A0 and 2A0.
    // Inches are printed with three decimals, so RA0's 860 / 25.4 shows as 33.858 and C7's
    // tabulated 3.1875 as 3.188.
    const Case cases[] = {{kIsoA, 6, false, "A4", "210", "297"}, {kIsoA, 6, true, "A4", "8.250", "11.750"},
        {kIsoA, 0, false, "4A0", "1682", "2378"}, {kRA, 0, true, "RA0", "33.858", "48.031"},
        {kNonMetric, 2, false, "C / Broadsheet", "432", "559"}, {kCanP, 5, false, "P6", "107", "140"},
        {kJisB, 0, true, "B0", "40.551", "57.323"}, {kIsoC, 7, true, "C7", "3.188", "4.500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << " " << c.row << " " << c.inches);
        const TableRow row = tableRows(c.series, c.inches, {}).at(c.row);
        EXPECT_EQ(row.name, c.name);
        EXPECT_EQ(row.shortSide, c.shortSide);
        EXPECT_EQ(row.longSide, c.longSide);
    }
    // Unknown series give no rows, and so does the custom series when no custom list is passed.
    EXPECT_TRUE(tableRows(-1, false, {}).isEmpty());
    EXPECT_TRUE(tableRows(10, false, {}).isEmpty());
    EXPECT_TRUE(tableRows(kCustom, false, {}).isEmpty());
}

TEST(SizeBrowserTable, CustomRowsKeepTheirTextsInTheUnitsColumns)
{
    // Custom rows pass their texts through unchanged: an inch value of many digits is not cut to
    // three decimals, and the units flag only picks the millimetre or inch pair.
    const QList<CustomSheetSize> custom = {{"Poster", "500", "700", "19.68503937007874", "27.559"},
        {"Proof", "320.5", "450", "12.6", "17.7"}};
    const QList<TableRow> mm = tableRows(kCustom, false, custom);
    ASSERT_EQ(mm.size(), 2);
    EXPECT_EQ(mm[0].name, "Poster");
    EXPECT_EQ(mm[0].shortSide, "500");
    EXPECT_EQ(mm[1].shortSide, "320.5");
    const QList<TableRow> in = tableRows(kCustom, true, custom);
    EXPECT_EQ(in[0].shortSide, "19.68503937007874");
    EXPECT_EQ(in[1].longSide, "17.7");
}

TEST(SizeBrowserTable, CopiedLines)
{
    const TableRow a4{"A4", "210", "297"};
    // A copied line reads series, em dash, name, colon, then short and long each with the unit
    // word, joined by "  ×  "; unitWord(true) gives "inch".
    EXPECT_EQ(copyLine("ISO A", a4, unitWord(false)), QString::fromUtf8("ISO A — A4: 210 mm  ×  297 mm"));
    EXPECT_EQ(copyLine("Non metric", {"C / Broadsheet", "17.000", "22.000"}, unitWord(true)),
        QString::fromUtf8("Non metric — C / Broadsheet: 17.000 inch  ×  22.000 inch"));
    EXPECT_EQ(copiedText("ISO A", {a4}, "mm"), QString::fromUtf8("ISO A — A4: 210 mm  ×  297 mm"));
    // Several rows are joined with '\n' and no newline after the last; no rows give an empty
    // string.
    EXPECT_EQ(copiedText("ISO A", {{"A0", "841", "1189"}, a4}, "mm"),
        QString::fromUtf8("ISO A — A0: 841 mm  ×  1189 mm\nISO A — A4: 210 mm  ×  297 mm"));
    EXPECT_EQ(copiedText("ISO A", {}, "mm"), QString());
}

} // namespace
