/*
 * Checks the sheet page lists against fixed worked numbers. Each list function takes a 1-based
 * sheet number and a job, and returns that sheet's pages as semicolon-separated text.
 * sheetPageList picks one of these functions from the job's model and binding. The expected
 * strings cover both bindings, a half sheet placed first or last, the high page lip and shifted
 * starting pages.
 */
#include "imposition/pagelists.h"
#include "imposition_jobs.h"

#include <gtest/gtest.h>

#include <limits>

using namespace imposition;
using namespace tulostusmoduli;

namespace {

using testjobs::First;
using testjobs::Last;

// A job of `pageCountRow + 1` full sheets starting at page `start` (the list
// functions read neither the job's model nor its binding).
Job job(int pageCountRow, double start = 1) { return testjobs::job(Model::Pages4, testjobs::PB, pageCountRow, start); }

Job half(Job j, HalfSheetPlace place) { return testjobs::withHalfSheet(j, place); }

Job high(Job j) { return testjobs::withHighPageLip(j); }

using ListFn = QString (*)(std::int64_t, const Job&);

// Each case is a two-sheet job (row 1) with the whole list for both sheets. In the perfect-bound
// lists, sheet 2 repeats sheet 1's layout with its pages raised by the pages a sheet carries: 4
// perfect gives 4;1;2;3, and adding 4 gives 8;5;6;7. In the saddle lists, sheet 1 holds the
// outermost pages instead, as in 8;1;2;7.
TEST(ImpositionPageLists, WorkedExamplesOfTwoSheetJobs)
{
    struct Case {
        const char* what;
        ListFn list;
        Job job;
        const char* sheet1;
        const char* sheet2;
    };
    // A half sheet placed first raises every full-sheet page by its own page count. In 8 perfect
    // first, 5;4;3;6;8;1;2;7 plus 4 gives 9;8;7;10;12;5;6;11. Placed last, it leaves the
    // perfect-bound lists as they are.
    const Case cases[] = {
        {"4 perfect", neliperakkainP, job(1), "4;1;2;3", "8;5;6;7"},
        {"4 saddle", nelisisakkainP, job(1), "8;1;2;7", "6;3;4;5"},
        {"8 perfect", kasiperakkainP, job(1), "5;4;3;6;8;1;2;7", "13;12;11;14;16;9;10;15"},
        {"8 saddle", kasisisakkainP, job(1), "13;4;3;14;16;1;2;15", "9;8;7;10;12;5;6;11"},
        {"8 perfect first", kasiperakkainP, half(job(1), First), "9;8;7;10;12;5;6;11", "17;16;15;18;20;13;14;19"},
        {"8 perfect last", kasiperakkainP, half(job(1), Last), "5;4;3;6;8;1;2;7", "13;12;11;14;16;9;10;15"},
        {"8 saddle cover", kasisisakkainP, half(job(1), First), "15;6;5;16;18;3;4;17", "11;10;9;12;14;7;8;13"},
        {"8 saddle inside", kasisisakkainP, half(job(1), Last), "17;4;3;18;20;1;2;19", "13;8;7;14;16;5;6;15"},
        {"strip perfect", kasiLiuskaPerakkainP, job(1), "4;5;8;1;2;7;6;3", "12;13;16;9;10;15;14;11"},
        {"strip saddle", kasiliuskasisakkainP, job(1), "4;13;16;1;2;15;14;3", "8;9;12;5;6;11;10;7"},
        {"12 perfect", kakstoistaPerakkainP, job(1), "12;1;2;11;9;4;3;10;8;5;6;7", "24;13;14;23;21;16;15;22;20;17;18;19"},
        {"12 saddle", kaksitoistaSisakkainP, job(1), "24;1;2;23;21;4;3;22;20;5;6;19",
            "18;7;8;17;15;10;9;16;14;11;12;13"},
        {"16 perfect", PkuustoistaPerakkainP, job(1), "4;5;13;12;6;3;11;14;16;9;1;8;10;15;7;2",
            "20;21;29;28;22;19;27;30;32;25;17;24;26;31;23;18"},
        {"16 saddle", PkuustoistasisakkainP, job(1), "4;5;29;28;6;3;27;30;32;25;1;8;26;31;7;2",
            "12;13;21;20;14;11;19;22;24;17;9;16;18;23;15;10"},
        {"16 saddle cover", PkuustoistasisakkainP, half(job(1), First), "8;9;33;32;10;7;31;34;36;29;5;12;30;35;11;6",
            "16;17;25;24;18;15;23;26;28;21;13;20;22;27;19;14"},
        {"16 saddle inside", PkuustoistasisakkainP, half(job(1), Last), "4;5;37;36;6;3;35;38;40;33;1;8;34;39;7;2",
            "12;13;29;28;14;11;27;30;32;25;9;16;26;31;15;10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sheet number comes first and the job second, the reverse of sheetPageList's order.
        EXPECT_EQ(c.list(1, c.job), c.sheet1);
        EXPECT_EQ(c.list(2, c.job), c.sheet2);
    }
    // With a half sheet first, the 16-page perfect list rises by 8: 4;5;13;12 becomes 12;13;21;20.
    EXPECT_EQ(PkuustoistaPerakkainP(1, half(job(1), First)), "12;13;21;20;14;11;19;22;24;17;9;16;18;23;15;10");
    // The high page lip gives the same sixteen pages with the two halves of the low-lip list
    // swapped, so the last eight labels come first.
    EXPECT_EQ(PkuustoistaPerakkainP(1, high(job(1))), "16;9;1;8;10;15;7;2;4;5;13;12;6;3;11;14");
    EXPECT_EQ(PkuustoistasisakkainP(1, high(job(1))), "32;25;1;8;26;31;7;2;4;5;29;28;6;3;27;30");
}

TEST(ImpositionPageLists, EdgesOfTheLists)
{
    // One sheet: both bindings give the same list.
    EXPECT_EQ(kasisisakkainP(1, job(0)), "5;4;3;6;8;1;2;7");
    EXPECT_EQ(kasiperakkainP(1, job(0)), "5;4;3;6;8;1;2;7");
    // The innermost sheet carries consecutive pages.
    EXPECT_EQ(kaksitoistaSisakkainP(2, job(1)), "18;7;8;17;15;10;9;16;14;11;12;13");
    // With the check box off the place radios are not read.
    Job off = job(1);
    off.halfSheetPlace = First;
    EXPECT_EQ(kasiperakkainP(1, off), kasiperakkainP(1, job(1)));
    EXPECT_EQ(PkuustoistasisakkainP(2, off), PkuustoistasisakkainP(2, job(1)));
    // Only the 16-page lists follow the folding mode.
    EXPECT_EQ(kakstoistaPerakkainP(2, high(job(3))), kakstoistaPerakkainP(2, job(3)));
    // The list functions serve their own model whatever the job's model says.
    Job sixteen = job(1);
    sixteen.model = Model::Pages16;
    EXPECT_EQ(neliperakkainP(2, sixteen), "8;5;6;7");
    // A sheet number outside the job is held to the nearest sheet.
    EXPECT_EQ(neliperakkainP(0, job(1)), neliperakkainP(1, job(1)));
    // Both int64 extremes are tried on job(1), which has two sheets: the minimum gives sheet 1's
    // list and the maximum gives sheet 2's.
    EXPECT_EQ(neliperakkainP(std::numeric_limits<std::int64_t>::min(), job(1)), "4;1;2;3");
    EXPECT_EQ(PkuustoistasisakkainP(std::numeric_limits<std::int64_t>::max(), job(1)), PkuustoistasisakkainP(2, job(1)));
}

TEST(ImpositionPageLists, TheStartingPageIsPrintedAsTheScreenShowsIt)
{
    // Every field moves by the starting page less one.
    EXPECT_EQ(neliperakkainP(1, job(1, 5)), "8;5;6;7");
    // Start 5 raises every page by 4, so the saddle 8;1;2;7 becomes 12;5;6;11.
    EXPECT_EQ(nelisisakkainP(1, job(1, 5)), "12;5;6;11");
    // Start 3 with a half sheet first raises the 8 saddle cover list 15;6;5;16 by 2, to 17;8;7;18.
    EXPECT_EQ(kasisisakkainP(1, half(job(1, 3), First)), "17;8;7;18;20;5;6;19");
    // Start 9999 on one sheet adds 9998 to each of the sixteen labels, so 4;5;13 becomes
    // 10002;10003;10011.
    EXPECT_EQ(PkuustoistaPerakkainP(1, job(0, 9999)),
        "10002;10003;10011;10010;10004;10001;10009;10012;10014;10007;9999;10006;10008;10013;10005;10000");
    // Start 0 moves every page down by one, so page 0 appears: 4;1;2;3 becomes 3;0;1;2.
    EXPECT_EQ(neliperakkainP(1, job(0, 0)), "3;0;1;2");
}

TEST(ImpositionPageLists, SheetPageListDispatchesOnModelAndBinding)
{
    // job(2, 7) has three sheets, so sheet 3 is the last. The one job is changed step by step, and
    // each check sees all the changes made before it.
    Job j = half(job(2, 7), First);
    j.model = Model::Pages8;
    // sheetPageList takes the job first and the sheet second.
    EXPECT_EQ(sheetPageList(j, 3), kasiperakkainP(3, j));
    j.binding = Binding::SaddleStitched;
    EXPECT_EQ(sheetPageList(j, 3), kasisisakkainP(3, j));
    j.model = Model::Pages12;
    EXPECT_EQ(sheetPageList(j, 2), kaksitoistaSisakkainP(2, j));
}

} // namespace
