/*
 * Checks the page numbering of imposition jobs. sheetLabelTexts and sheetPages give the page
 * numbers on a sheet row, and labelCell puts each label in a side, row and column of the diagram.
 * The half-sheet, page count and sheet row functions are checked against each binding and model.
 * Further cases pin the odd starting page rule and the label places of the 16-page model. A sweep
 * over out-of-range models, starts and rows checks that every function returns a well-formed
 * result.
 */
#include "imposition/imposition.h"
#include "imposition_jobs.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace imposition;
using namespace testjobs;

namespace {

QString joined(const QStringList& texts) { return texts.join(QLatin1Char(' ')); }

// The diagram as the user sees it: side A's rows, then side B's, rows from
// the top joined by " / ", labels of a row from the left.
std::pair<QString, QString> diagram(const Job& j, int sheetRow)
{
    // Label k, counted from 1, is labels[k - 1]; labelCell tells on which side, row and column it
    // lands.
    const QStringList labels = sheetLabelTexts(j, sheetRow);
    const int rows = diagramRows(j.model);
    const int columns = diagramColumns(j.model);
    QString sides[2];
    for (int side = 0; side < 2; ++side) {
        QStringList rowTexts;
        for (int r = 0; r < rows; ++r) {
            // A row starts as that many empty strings, so a cell that no label reaches shows as an
            // empty place between spaces.
            QStringList cells(columns);
            // Every label is tested against every row of each side; a label whose cell matches
            // none is left out.
            for (int k = 1; k <= labels.size(); ++k) {
                const LabelCell c = labelCell(j.model, j.foldingMode, k);
                if (c.side == side && c.row == r)
                    cells[c.column] = labels[k - 1];
            }
            rowTexts.append(cells.join(QLatin1Char(' ')));
        }
        sides[side] = rowTexts.join(QStringLiteral(" / "));
    }
    return {sides[0], sides[1]};
}

TEST(ImpositionNumbering, PerfectBoundDiagramsAsTheUserSeesThem)
{
    struct Case {
        Job job;
        int sheetRow;
        const char* labels;
        const char* sideA;
        const char* sideB;
    };
    // Perfect-bound sheets run on in order: sheet 1 of the 8-page model from page 1 holds 9 to 16.
    // A half sheet placed first pushes each sheet back by its four pages, so sheet 0 then holds 5
    // to 12. The strip case starts at 5, so row 2 begins at 5 + 2 · 8 = 21.
    const Case cases[] = {
        {job(Model::Pages4, PB, 1), 1, "5 6 7 8", "8 / 5", "7 / 6"},
        {job(Model::Pages8, PB, 1), 1, "9 10 11 12 13 14 15 16", "13 12 / 16 9", "11 14 / 10 15"},
        {withHalfSheet(job(Model::Pages8, PB, 0), First), 0, "5 6 7 8 9 10 11 12", "9 8 / 12 5", "7 10 / 6 11"},
        {job(Model::Pages8Strip, PB, 2, 5), 2, "21 22 23 24 25 26 27 28", "24 / 25 / 28 / 21", "23 / 26 / 27 / 22"},
        {job(Model::Pages12, PB, 2), 2, "25 26 27 28 29 30 31 32 33 34 35 36", "36 25 / 33 28 / 32 29",
            "26 35 / 27 34 / 30 31"},
        {withHalfSheet(job(Model::Pages16, PB, 1), First), 1,
            "25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40", "28 29 / 37 36 / 40 33 / 25 32",
            "30 27 / 35 38 / 34 39 / 31 26"},
        {withHighPageLip(job(Model::Pages16, PB, 0)), 0, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", "16 9 / 1 8 / 4 5 / 13 12", "10 15 / 7 2 / 6 3 / 11 14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels);
        // The labels come in page order; only the diagram puts them in their places.
        EXPECT_EQ(joined(sheetLabelTexts(c.job, c.sheetRow)), c.labels);
        const auto [a, b] = diagram(c.job, c.sheetRow);
        EXPECT_EQ(a, c.sideA);
        EXPECT_EQ(b, c.sideB);
    }
}

TEST(ImpositionNumbering, PerfectBoundEdges)
{
    // Sheet 1 from page 1 shows every label's own number.
    EXPECT_EQ(joined(sheetLabelTexts(job(Model::Pages12, PB, 0), 0)), "1 2 3 4 5 6 7 8 9 10 11 12");
    // The last sheet of "320" pages.
    EXPECT_EQ(joined(sheetLabelTexts(job(Model::Pages8, PB, 39), 39)), "313 314 315 316 317 318 319 320");
    // "324" pages with the half sheet first, then last.
    EXPECT_EQ(joined(sheetLabelTexts(withHalfSheet(job(Model::Pages8, PB, 39), First), 39)),
        "317 318 319 320 321 322 323 324");
    // With the half sheet last, the full sheets keep their numbers: sheet 39 of 8 pages from page
    // 1 starts at 39 · 8 + 1 = 313, and the four extra pages come after.
    EXPECT_EQ(joined(sheetLabelTexts(withHalfSheet(job(Model::Pages8, PB, 39), Last), 39)),
        "313 314 315 316 317 318 319 320");
    // The place counts only while the check box is on.
    Job off = job(Model::Pages16, PB, 3);
    // The place is set but halfSheet is left off, so sheet 0 still starts at page 1.
    off.halfSheetPlace = First;
    EXPECT_EQ(sheetPages(off, 0).first(), 1);
    // The page count does not cap the numbers, only the sheet.
    EXPECT_EQ(joined(sheetLabelTexts(job(Model::Pages4, PB, 1, 3), 1)), "7 8 9 10");
    // Five-digit numbers are written in full.
    EXPECT_EQ(joined(sheetLabelTexts(job(Model::Pages16, PB, 0, 9999), 0)),
        "9999 10000 10001 10002 10003 10004 10005 10006 10007 10008 10009 10010 10011 10012 10013 10014");
    // A sheet row past the last sheet is numbered as the last sheet.
    EXPECT_EQ(shownSheetRow(job(Model::Pages8, PB, 3), 7), 3);
    // Row 7 is past the four sheets of page count row 3, so it is shown and numbered as row 3, and
    // row -1 as row 0.
    EXPECT_EQ(sheetPages(job(Model::Pages8, PB, 3), 7), sheetPages(job(Model::Pages8, PB, 3), 3));
    EXPECT_EQ(shownSheetRow(job(Model::Pages8, PB, 3), -1), 0);
    // The folding mode changes no number.
    EXPECT_EQ(sheetPages(withHighPageLip(job(Model::Pages16, SS, 4)), 2), sheetPages(job(Model::Pages16, SS, 4), 2));
}

TEST(ImpositionNumbering, SaddleStitchedSheets)
{
    struct Case {
        Job job;
        int sheetRow;
        const char* labels;
    };
    // Saddle-stitched sheets nest: with page count row r there are r + 1 sheets, and sheet s holds
    // two runs of half its pages, one counted from the start and one mirrored from the end. For
    // Pages4 at row 2 there are 12 pages, so sheet 1 holds 3 4 and 9 10, and the innermost sheet
    // holds 5 to 8. A half sheet as cover takes the outermost pages, 1 2 and 19 20 of 20, and
    // moves every sheet inward.
    const Case cases[] = {
        {job(Model::Pages4, SS, 2), 0, "1 2 11 12"},
        {job(Model::Pages4, SS, 2), 1, "3 4 9 10"},
        {job(Model::Pages4, SS, 2), 2, "5 6 7 8"},
        {job(Model::Pages8, SS, 1), 0, "1 2 3 4 13 14 15 16"},
        {job(Model::Pages8, SS, 1), 1, "5 6 7 8 9 10 11 12"},
        {withHalfSheet(job(Model::Pages8, SS, 1), First), 0, "3 4 5 6 15 16 17 18"},
        {withHalfSheet(job(Model::Pages8, SS, 1), First), 1, "7 8 9 10 11 12 13 14"},
        {withHalfSheet(job(Model::Pages8, SS, 1), Last), 0, "1 2 3 4 17 18 19 20"},
        {withHalfSheet(job(Model::Pages8, SS, 1), Last), 1, "5 6 7 8 13 14 15 16"},
        {job(Model::Pages8Strip, SS, 1), 0, "1 2 3 4 13 14 15 16"},
        {job(Model::Pages12, SS, 1), 0, "1 2 3 4 5 6 19 20 21 22 23 24"},
        {job(Model::Pages12, SS, 1), 1, "7 8 9 10 11 12 13 14 15 16 17 18"},
        {job(Model::Pages16, SS, 1), 0, "1 2 3 4 5 6 7 8 25 26 27 28 29 30 31 32"},
        {job(Model::Pages16, SS, 1), 1, "9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24"},
        {withHalfSheet(job(Model::Pages16, SS, 1), First), 0, "5 6 7 8 9 10 11 12 29 30 31 32 33 34 35 36"},
        {withHalfSheet(job(Model::Pages16, SS, 1), First), 1, "13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28"},
        {withHalfSheet(job(Model::Pages16, SS, 1), Last), 0, "1 2 3 4 5 6 7 8 33 34 35 36 37 38 39 40"},
        {withHalfSheet(job(Model::Pages16, SS, 1), Last), 1, "9 10 11 12 13 14 15 16 25 26 27 28 29 30 31 32"},
        // Starting page 5, and an empty starting page field (0).
        {job(Model::Pages4, SS, 1, 5), 0, "5 6 11 12"},
        {job(Model::Pages4, SS, 1, 5), 1, "7 8 9 10"},
        {job(Model::Pages4, SS, 1, 0), 0, "0 1 6 7"},
        // A sheet past the last one shows the last sheet (the innermost).
        {job(Model::Pages4, SS, 2), 9, "5 6 7 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels);
        EXPECT_EQ(joined(sheetLabelTexts(c.job, c.sheetRow)), c.labels);
    }
    // The strip model numbers as the 8-page model; only the places differ.
    for (int row = 0; row < 40; row += 13)
        EXPECT_EQ(sheetPages(job(Model::Pages8Strip, SS, row), row / 2), sheetPages(job(Model::Pages8, SS, row), row / 2));
}

TEST(ImpositionNumbering, HalfSheetPages)
{
    struct Case {
        Model model;
        int row;
        double start;
        Binding binding;
        HalfSheetPlace place;
        const char* labels;
    };
    constexpr auto M8 = Model::Pages8;
    constexpr auto M16 = Model::Pages16;
    // For perfect binding the half sheet is the first or last four pages of the run. For saddle
    // stitching it is either the cover, split between both ends, or the inside sheet in the
    // middle: the 8-page model at row 0 from page 1 has 12 pages, so the inside sheet holds 5 to
    // 8.
    const Case cases[] = {
        {M8, 0, 1, PB, First, "1 2 3 4"},
        {M8, 0, 1, PB, Last, "9 10 11 12"},
        {M8, 0, 1, SS, First, "1 2 11 12"},
        {M8, 0, 1, SS, Last, "5 6 7 8"},
        {M8, 1, 5, PB, First, "5 6 7 8"},
        {M8, 1, 5, PB, Last, "21 22 23 24"},
        {M8, 1, 5, SS, First, "5 6 23 24"},
        {M8, 1, 5, SS, Last, "13 14 15 16"},
        {M8, 39, 1, PB, Last, "321 322 323 324"},
        {M8, 39, 1, SS, First, "1 2 323 324"},
        {M8, 39, 1, SS, Last, "161 162 163 164"},
        {M8, 0, 0, PB, First, "0 1 2 3"},
        {M16, 1, 1, PB, First, "1 2 3 4 5 6 7 8"},
        {M16, 1, 1, PB, Last, "33 34 35 36 37 38 39 40"},
        {M16, 1, 1, SS, First, "1 2 3 4 37 38 39 40"},
        {M16, 1, 1, SS, Last, "17 18 19 20 21 22 23 24"},
        {M16, 1, 5, PB, First, "5 6 7 8 9 10 11 12"},
        {M16, 1, 5, PB, Last, "37 38 39 40 41 42 43 44"},
        {M16, 1, 5, SS, First, "5 6 7 8 41 42 43 44"},
        {M16, 1, 5, SS, Last, "21 22 23 24 25 26 27 28"},
        {M16, 39, 1, PB, Last, "641 642 643 644 645 646 647 648"},
        {M16, 0, 0, PB, First, "0 1 2 3 4 5 6 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels);
        EXPECT_EQ(joined(halfSheetLabelTexts(withHalfSheet(job(c.model, c.binding, c.row, c.start), c.place))), c.labels);
    }
    // None while the check box is off, nor on a model without a half sheet.
    EXPECT_TRUE(halfSheetPages(job(M8, PB, 3)).isEmpty());
    EXPECT_TRUE(halfSheetPages(withHalfSheet(job(Model::Pages12, PB, 3), First)).isEmpty());
}

TEST(ImpositionNumbering, PlaceCaptionsFollowTheBinding)
{
    EXPECT_EQ(halfSheetPlaceCaptions(PB), std::make_pair(QStringLiteral("First"), QStringLiteral("Last")));
    EXPECT_EQ(halfSheetPlaceCaptions(SS), std::make_pair(QStringLiteral("Cover"), QStringLiteral("Inside Sheet")));
}

TEST(ImpositionNumbering, PageCountAndSheetRows)
{
    // A row's text is the page count: (row + 1) times the pages per sheet, plus half that with the
    // half sheet on. So row 5 of the 8-page model is 48, or 52 with the half sheet.
    const QStringList four = pageCountRowTexts(Model::Pages4, false);
    EXPECT_EQ(four.size(), 50);
    EXPECT_EQ(four.first(), "4");
    EXPECT_EQ(four.last(), "200");
    // Pages4 has no half sheet, so the flag changes nothing.
    EXPECT_EQ(pageCountRowTexts(Model::Pages4, true), four); // no half sheet on this model

    const QStringList eight = pageCountRowTexts(Model::Pages8, false);
    const QStringList eightHalf = pageCountRowTexts(Model::Pages8, true);
    ASSERT_EQ(eight.size(), 40);
    ASSERT_EQ(eightHalf.size(), 40);
    EXPECT_EQ(eight[5], "48");
    EXPECT_EQ(eightHalf[5], "52");
    EXPECT_EQ(eightHalf.first(), "12");
    EXPECT_EQ(eightHalf.last(), "324");
    EXPECT_EQ(pageCountRowTexts(Model::Pages8Strip, false).last(), "320");
    EXPECT_EQ(pageCountRowTexts(Model::Pages12, false).last(), "480");

    const QStringList sixteen = pageCountRowTexts(Model::Pages16, false);
    const QStringList sixteenHalf = pageCountRowTexts(Model::Pages16, true);
    EXPECT_EQ(sixteen.size(), 40);
    EXPECT_EQ(sixteen.last(), "640");
    EXPECT_EQ(sixteenHalf[1], "40");
    EXPECT_EQ(sixteenHalf.first(), "24");
    EXPECT_EQ(sixteenHalf.last(), "648");
    // The initial list of the 16-page model stops at row 30, which is 31 · 16 = 496 pages, while
    // the 8-page model's initial list is the full list.
    const QStringList initial16 = initialPageCountRowTexts(Model::Pages16);
    EXPECT_EQ(initial16.size(), 31);
    EXPECT_EQ(initial16.last(), "496");
    EXPECT_EQ(initialPageCountRowTexts(Model::Pages8), eight);

    // Every row's text is the job's total page count.
    for (int m = 0; m < kModelCount; ++m)
        for (bool half : {false, true})
            for (int row = 0; row < pageCountRowCount(Model(m)); ++row) {
                Job j = job(Model(m), PB, row);
                j.halfSheet = half;
                // Each row's text must equal totalPageCount of a job on that row, on every model,
                // with and without the half sheet.
                ASSERT_EQ(QString::number(totalPageCount(j)), pageCountRowTexts(Model(m), half)[row]);
            }

    // One text per full sheet, counted from 1: row 0 has one sheet, row 49 has fifty.
    EXPECT_EQ(sheetRowTexts(job(Model::Pages4, PB, 0)), QStringList{"1"});
    const QStringList fifty = sheetRowTexts(job(Model::Pages4, PB, 49));
    EXPECT_EQ(fifty.size(), 50);
    EXPECT_EQ(fifty.last(), "50");
    EXPECT_EQ(sheetRowTexts(job(Model::Pages16, PB, 30)).last(), "31");
    // The page count row is clamped to the model's rows: -1 counts as row 0, and 1000 as the last
    // row, 39.
    EXPECT_EQ(fullSheetCount(job(Model::Pages16, PB, -1)), 1);
    EXPECT_EQ(fullSheetCount(job(Model::Pages16, PB, 1000)), 40);
}

TEST(ImpositionNumbering, OddStartingPageRule)
{
    // An even whole number is raised by one and written plainly, so "0004" becomes "5". An odd one
    // stands as typed, leading zeros and all. Empty text, 0 or text that is not a number becomes
    // "1", a fraction stands, and -2 becomes -1.
    const std::pair<const char*, const char*> cases[] = {
        {"", "1"},
        {"0", "1"},
        {"2", "3"},
        {"10", "11"},
        {"9998", "9999"},
        {"0004", "5"},
        {"7", "7"},
        {"007", "007"},
        {"9999", "9999"},
        {"abc", "1"},
        {"2.5", "2.5"},
        {"-2", "-1"},
        {"1e18", "1000000000000000001"},
        // Beyond the 64-bit range nothing is whole enough to raise: left as typed.
        {"9223372036854775808", "9223372036854775808"},
        {"1e300", "1e300"},
    };
    for (const auto& [typed, left] : cases)
        EXPECT_EQ(oddStartPageText(QString::fromLatin1(typed)), QString::fromLatin1(left)) << typed;
}

TEST(ImpositionNumbering, SixteenPagePlacesOfBothFoldingModes)
{
    // label: low page lip Top, Left; high page lip Top, Left
    const int places[16][4] = {
        {374, 324, 285, 324}, {374, 570, 285, 570}, {241, 570, 330, 570}, {241, 324, 330, 324},
        {241, 419, 330, 419}, {241, 476, 330, 476}, {374, 476, 285, 476}, {374, 419, 285, 419},
        {330, 419, 241, 419}, {330, 476, 241, 476}, {285, 476, 374, 476}, {285, 419, 374, 419},
        {285, 324, 374, 324}, {285, 570, 374, 570}, {330, 570, 241, 570}, {330, 324, 241, 324},
    };
    for (int k = 1; k <= 16; ++k) {
        const auto& p = places[k - 1];
        // The table lists top before left, so each QPoint takes left as x and top as y. Every
        // label keeps its left in both modes; only the top differs.
        EXPECT_EQ(labelPlace16(FoldingMode::LowPageLip, k), QPoint(p[1], p[0])) << k;
        EXPECT_EQ(labelPlace16(FoldingMode::HighPageLip, k), QPoint(p[3], p[2])) << k;
    }
    // Labels outside 1 to 16 give a null QPoint.
    EXPECT_EQ(labelPlace16(FoldingMode::LowPageLip, 0), QPoint());
    EXPECT_EQ(labelPlace16(FoldingMode::LowPageLip, 17), QPoint());
}

TEST(ImpositionNumbering, SixteenPageHalfSheetPlacesOfBothShapes)
{
    // label: work and turn Top, Left; work and tumble Top, Left
    const int places[8][4] = {
        {607, 574, 600, 479}, {504, 574, 600, 534}, {504, 441, 503, 534}, {607, 441, 503, 479},
        {607, 485, 503, 435}, {504, 485, 503, 579}, {504, 530, 600, 579}, {607, 530, 600, 435},
    };
    for (int k = 1; k <= 8; ++k) {
        const auto& p = places[k - 1];
        // As above, each QPoint is left, top; labels outside 1 to 8 give a null point.
        EXPECT_EQ(halfSheetLabelPlace16(HalfSheetShape::WorkAndTurn, k), QPoint(p[1], p[0])) << k;
        EXPECT_EQ(halfSheetLabelPlace16(HalfSheetShape::WorkAndTumble, k), QPoint(p[3], p[2])) << k;
    }
    EXPECT_EQ(halfSheetLabelPlace16(HalfSheetShape::WorkAndTurn, 9), QPoint());
}

TEST(ImpositionNumbering, EveryFunctionIsTotal)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double starts[] = {nan, inf, -inf, 1e300, -1e300, 9.5e15, -9.5e15, 1.5, -0.5};
    const int rows[] = {std::numeric_limits<int>::min(), -1, 1000, std::numeric_limits<int>::max()};
    // Models run two past each end of the range and are cast with Model(m), against NaN, infinite
    // and huge starting pages and extreme int rows.
    for (int m = -2; m < kModelCount + 2; ++m)
        for (const double s : starts)
            for (const int row : rows)
                for (const Binding b : {PB, SS})
                    for (const bool half : {false, true}) {
                        Job j = job(Model(m), b, row, s);
                        j.halfSheet = half;
                        // The place alternates with the row's parity; INT_MIN is even and so takes
                        // Last.
                        j.halfSheetPlace = (row & 1) ? First : Last;
                        for (const int sheetRow : rows) {
                            const QList<std::int64_t> pages = sheetPages(j, sheetRow);
                            // Whatever the input, a sheet has exactly pagesPerSheet of the job's
                            // model pages, in strictly rising order.
                            ASSERT_EQ(pages.size(), pagesPerSheet(j.model));
                            for (int k = 1; k < pages.size(); ++k)
                                ASSERT_LT(pages[k - 1], pages[k]);
                        }
                        // Only called, to show it returns on any input; its result is not checked.
                        halfSheetLabelTexts(j);
                        // The first page stays within kStartPageLimit even for NaN or 1e300, and
                        // first to last spans totalPageCount pages.
                        ASSERT_LE(std::abs(double(firstPage(j))), kStartPageLimit);
                        ASSERT_EQ(lastPage(j) - firstPage(j) + 1, totalPageCount(j));
                    }
    // NaN counts as 0, and 1.9 as 1, with the fraction dropped.
    EXPECT_EQ(firstPage(job(Model::Pages4, PB, 0, nan)), 0);
    EXPECT_EQ(firstPage(job(Model::Pages4, PB, 0, 1.9)), 1);
    // Tabs out of range map to the nearest end model.
    EXPECT_EQ(modelOfTab(-4), Model::Pages4);
    EXPECT_EQ(modelOfTab(9), Model::Pages16);
    // A label past the 8-page model's eight gives a default LabelCell.
    EXPECT_EQ(labelCell(Model::Pages8, FoldingMode::LowPageLip, 9), LabelCell{});
}

} // namespace
