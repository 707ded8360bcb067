/*
 * Checks largestPage, which takes a model tab, a sheet width and height, a page margin, a milling
 * allowance and the sheet margins, and returns an optional page width and height. Results are
 * compared as sizeText writes them, so to at most four decimals. The two helpers that give the
 * usable sheet width and height are checked last.
 */
#include "geometry/lengthtext.h"
#include "geometry/pagesize.h"

#include <gtest/gtest.h>
#include "qstringprinter.h"

using geometry::largestPage;
using geometry::SheetMargins;
using geometry::sizeText;

namespace {

// One largestPage call, with the page width and height expected as sizeText writes them.
struct PageCase {
    int tab;
    double sheetWidth, sheetHeight;
    double pageMargin, milling;
    SheetMargins margins;
    const char* width;
    const char* height;
};

void expectPage(const PageCase& c)
{
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << " sheet " << c.sheetWidth << " x " << c.sheetHeight
                                    << " margin " << c.pageMargin << " milling " << c.milling);
    const auto page = largestPage(c.tab, c.sheetWidth, c.sheetHeight, c.pageMargin, c.milling, c.margins);
    // ASSERT rather than EXPECT, so a missing page ends the case before page is dereferenced.
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(sizeText(page->width), c.width);
    EXPECT_EQ(sizeText(page->height), c.height);
}

TEST(LargestPage, A4WithoutMarginsOnEveryModel)
{
    const PageCase cases[] = {
        {0, 210, 297, 0, 0, {}, "148.5", "210"},
        {1, 210, 297, 0, 0, {}, "105", "148.5"},
        {2, 210, 297, 0, 0, {}, "74.25", "210"},
        {3, 210, 297, 0, 0, {}, "105", "99"},
        {4, 210, 297, 0, 0, {}, "74.25", "105"},
    };
    for (const PageCase& c : cases)
        expectPage(c);
}

TEST(LargestPage, A4InInchesOnEveryModel)
{
    const PageCase cases[] = {
        {0, 8.25, 11.75, 0, 0, {}, "5.875", "8.25"},
        {1, 8.25, 11.75, 0, 0, {}, "4.125", "5.875"},
        {2, 8.25, 11.75, 0, 0, {}, "2.9375", "8.25"},
        {3, 8.25, 11.75, 0, 0, {}, "4.125", "3.9167"},
        {4, 8.25, 11.75, 0, 0, {}, "2.9375", "4.125"},
        // milling 1 in and page margin 0.25 in on the 8-page model
        {1, 8.25, 11.75, 0.25, 1, {}, "2.875", "5.375"},
    };
    for (const PageCase& c : cases)
        expectPage(c);
}

TEST(LargestPage, PageMarginMillingAndSheetMargins)
{
    // Margins are given in the order top, bottom, left, right.
    const SheetMargins topBottom10{10, 10, 0, 0};
    // top 1, bottom 2, left 3, right 4: usable 93 by 197 on a 100 by 200 sheet
    const SheetMargins all{1, 2, 3, 4};
    const PageCase cases[] = {
        {1, 210, 297, 5, 3, {}, "97", "138.5"},
        {4, 210, 297, 0, 0, topBottom10, "69.25", "105"},
        {0, 100, 200, 5, 7, all, "86.5", "83"},
        {1, 100, 200, 5, 7, all, "34.5", "88.5"},
        {2, 100, 200, 5, 7, all, "37.25", "83"},
        {3, 100, 200, 5, 7, all, "34.5", "55.6667"},
        {4, 100, 200, 5, 7, all, "37.25", "36.5"},
    };
    for (const PageCase& c : cases)
        expectPage(c);
}

TEST(LargestPage, MarginsTooLargeGiveNegativeSizes)
{
    // Margins larger than the sheet still give a page, of negative size, rather than no value.
    expectPage({1, 210, 297, 120, 0, {}, "-15", "-91.5"});
    // no sheet chosen: 0 by 0
    expectPage({4, 0, 0, 2, 3, {}, "-5", "-4"});
}

TEST(LargestPage, NoModelOutsideTheFivePages)
{
    // Tabs outside 0 to 4 give no page.
    EXPECT_FALSE(largestPage(-1, 210, 297, 0, 0, {}).has_value());
    EXPECT_FALSE(largestPage(5, 210, 297, 0, 0, {}).has_value());
}

TEST(LargestPage, UsableSheetTakesTheMarginsOfItsSide)
{
    const SheetMargins m{1, 2, 3, 4};
    // 100 less left 3 and right 4 gives 93; 200 less top 1 and bottom 2 gives 197.
    EXPECT_EQ(geometry::arkinkayttoleveys(100, m), 93);
    EXPECT_EQ(geometry::arkinkayttokorkeus(200, m), 197);
}

} // namespace
