/*
 * Checks the sheet-size tables behind arkinKoko, sheetCount, sheetNames and seriesName against the
 * reference rows in kSeries. It checks each series' row count and names, both sides in millimetres
 * and inches, the halving rule between neighbouring rows, zero outside the tables, and inches
 * returned exactly as tabulated. Each test parses the reference strings on '|' and ' ', turning
 * '_' back into a blank in names. arkinKoko takes the series, the row index, a long-side flag and
 * an inch flag, in that order.
 */
#include "shell/arkkimitat.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Every sheet of every standard series as the sheet-size standards give
// it: "name shortMm longMm [shortIn longIn]"; series whose inches are the
// millimetres / 25.4 list no inches.
const char* const kSeries[9] = {
    // ISO A
    "4A0 1682 2378 66.25 93.625|2A0 1189 1682 46.75 66.25|A0 841 1189 33 46.75|A1 594 841 23.375 33|"
    "A2 420 594 16.5 23.375|A3 297 420 11.75 16.5|A4 210 297 8.25 11.75|A5 148 210 5.875 8.25|"
    "A6 105 148 4.125 5.875|A7 74 105 2.875 4.125|A8 52 74 2 2.875|A9 37 52 1.5 2|A10 26 37 1 1.5",
    // ISO B
    "4B0 2000 2828 78.75 111.5|2B0 1414 2000 55.75 78.75|B0 1000 1414 39.375 55.75|B1 707 1000 27.75 39.375|"
    "B2 500 707 19.75 27.75|B3 353 500 13.875 19.75|B4 250 353 9.875 13.875|B5 176 250 7 9.875|"
    "B6 125 176 4.875 7|B7 88 125 3.5 4.875|B8 62 88 2.5 3.5|B9 44 62 1.75 2.5|B10 31 44 1.25 1.75",
    // ISO C
    "C0 917 1297 36 51|C1 648 917 25.5 36|C2 458 648 18 25.5|C3 324 458 12.75 18|C4 229 324 9 12.75|"
    "C5 162 229 6.375 9|C6 114 162 4.5 6.375|C7 81 114 3.1875 4.5|C8 57 81 2.25 3.1875|C9 40 57 1.625 2.25|"
    "C10 28 40 1.125 1.625",
    // RA
    "RA0 860 1220|RA1 610 860|RA2 430 610|RA3 305 430|RA4 215 305",
    // SRA
    "SRA0 900 1280|SRA1 640 900|SRA2 450 640|SRA3 320 450|SRA4 225 320",
    // JIS A
    "A0 841 1189 33 46.75|A1 594 841 23.375 33|A2 420 594 16.5 23.375|A3 297 420 11.75 16.5|"
    "A4 210 297 8.25 11.75|A5 148 210 5.875 8.25|A6 105 148 4.125 5.875|A7 74 105 2.875 4.125|"
    "A8 52 74 2 2.875|A9 37 52 1.5 2|A10 26 37 1 1.5",
    // JIS B
    "B0 1030 1456|B1 728 1030|B2 515 728|B3 364 515|B4 257 364|B5 182 257|B6 128 182|B7 91 128|B8 64 91|"
    "B9 45 64|B10 32 45",
    // CAN P
    "P1 560 860|P2 430 560|P3 280 430|P4 215 280|P5 140 215|P6 107 140",
    // Non metric (names hold blanks: "_" stands for one here)
    "E 864 1118 34 44|D 559 864 22 34|C_/_Broadsheet 432 559 17 22|B_/_Ledger_/_Tabloid 279 432 11 17|"
    "A_/_Letter 216 279 8.5 11|Legal 216 356 8.5 14|Executive 184 267 7.25 10.5",
};

TEST(SheetSizes, EveryRowOfEverySeriesInBothUnits)
{
    for (int series = 0; series < 9; ++series) {
        const QStringList rows = QString::fromLatin1(kSeries[series]).split('|');
        // ASSERT returns from the whole test on a mismatch, so a wrong count never lets the loop
        // index rows the table lacks.
        ASSERT_EQ(arkkimitat::sheetCount(series), rows.size()) << series;
        QStringList names;
        for (int index = 0; index < rows.size(); ++index) {
            const QStringList f = rows[index].split(' ');
            names << QString(f[0]).replace('_', ' ');
            const double shortMm = f[1].toDouble();
            const double longMm = f[2].toDouble();
            // Rows without inch columns expect millimetres / 25.4, e.g. RA0's 860 mm gives about
            // 33.858 in; EXPECT_EQ compares doubles exactly, so the table must compute it by the
            // same division.
            const double shortIn = f.size() > 3 ? f[3].toDouble() : shortMm / 25.4;
            const double longIn = f.size() > 3 ? f[4].toDouble() : longMm / 25.4;
            SCOPED_TRACE(QString("series %1 row %2").arg(series).arg(index).toStdString());
            // Exact equality: the stored value must be the same double that the reference text
            // parses to.
            EXPECT_EQ(arkinKoko(series, index, false, false), shortMm);
            EXPECT_EQ(arkinKoko(series, index, true, false), longMm);
            EXPECT_EQ(arkinKoko(series, index, false, true), shortIn); // exact, unrounded
            EXPECT_EQ(arkinKoko(series, index, true, true), longIn);
        }
        EXPECT_EQ(arkkimitat::sheetNames(series), names) << series;
    }
}

TEST(SheetSizes, EachSheetIsHalfTheOneBefore)
{
    // Except "Legal" and "Executive", a sheet's long side is the short side
    // of the sheet before it, in millimetres and in tabulated inches.
    for (int series = 0; series < 9; ++series) {
        for (int i = 1; i < arkkimitat::sheetCount(series); ++i) {
            // Series 8 is Non metric; its rows 5 and 6, Legal and Executive, break the rule
            // (Legal's long 356 mm is not Letter's short 216 mm), so those two comparisons are
            // skipped.
            if (series == 8 && i >= 5)
                continue;
            EXPECT_EQ(arkinKoko(series, i, true, false), arkinKoko(series, i - 1, false, false)) << series << ' ' << i;
            // Tabulated inches must chain too, e.g. A1's long 33 equals A0's short 33.
            EXPECT_EQ(arkinKoko(series, i, true, true), arkinKoko(series, i - 1, false, true)) << series << ' ' << i;
        }
    }
}

TEST(SheetSizes, OutsideTheTablesIsZero)
{
    // Each entry is that series' row count, the first index past its last row.
    const int pastEnd[9] = {13, 13, 11, 5, 5, 11, 11, 6, 7};
    for (int series = 0; series < 9; ++series) {
        for (bool inch : {false, true}) {
            for (bool longSide : {false, true}) {
                EXPECT_EQ(arkinKoko(series, -1, longSide, inch), 0);
                EXPECT_EQ(arkinKoko(series, pastEnd[series], longSide, inch), 0);
            }
        }
    }
    // Series numbers outside 0 to 8 give zero for both sides and both units.
    for (int series : {9, -1, 10}) {
        for (int index : {0, 3})
            EXPECT_EQ(arkinKoko(series, index, true, true) + arkinKoko(series, index, false, false), 0);
    }
    // Series 9 has no rows and no name here.
    EXPECT_EQ(arkkimitat::sheetCount(9), 0);
    EXPECT_TRUE(arkkimitat::seriesName(9).isEmpty());
}

TEST(SheetSizes, TabulatedInchesAreNotRecomputed)
{
    // 841 / 25.4 is about 33.11, yet the stored 33 comes back.
    EXPECT_EQ(arkinKoko(0, 2, false, true), 33);      // A0, though 841 / 25.4 > 33
    EXPECT_EQ(arkinKoko(1, 0, true, true), 111.5);    // 4B0
    EXPECT_EQ(arkinKoko(1, 7, false, true), 7);       // B5
    // CAN P has no tabulated inches, so P6's short side is its 107 mm computed into inches.
    EXPECT_EQ(arkinKoko(7, 5, false, true), 107 / 25.4);
    EXPECT_EQ(arkkimitat::seriesName(7), "CAN 2-9.60M");
    EXPECT_EQ(arkkimitat::seriesName(8), "Non metric");
}

} // namespace
