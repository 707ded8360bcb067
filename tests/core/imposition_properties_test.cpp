#include "imposition/imposition.h"
#include "imposition/pagelists.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

using namespace imposition;

namespace {

// Checks one job in full and returns what is wrong with it (empty: nothing):
// - every page from the first to the last is carried exactly once by the
//   full sheets and the half sheet together;
// - on each full sheet label K carries the K-th lowest page;
// - the two pages of every leaf (the (2i-1)-th and 2i-th pages counted from
//   the starting page) stand on the same full sheet, on the two sides, at the
//   same row and mirrored columns: back to back once the sheet is turned over;
// - the printed list of each sheet is its labels in print order.
std::string check(const Job& job)
{
    const std::int64_t first = firstPage(job);
    const std::int64_t total = totalPageCount(job);
    std::vector<int> seen(std::size_t(total), 0);
    auto count = [&](std::int64_t page) {
        if (page < first || page - first >= total)
            return false;
        ++seen[std::size_t(page - first)];
        return true;
    };
    const QList<int> order = printOrder(job.model, job.foldingMode);
    const int columns = diagramColumns(job.model);
    for (int row = 0; row < fullSheetCount(job); ++row) {
        const std::string where = " on sheet " + std::to_string(row + 1);
        const QList<std::int64_t> pages = sheetPages(job, row);
        for (int k = 1; k <= pages.size(); ++k) {
            if (!count(pages[k - 1]))
                return "page " + std::to_string(pages[k - 1]) + " outside the job" + where;
            if (k > 1 && pages[k - 2] >= pages[k - 1])
                return "labels not in rising order" + where;
        }
        // The labels rise, so the page after page K's is label K + 1's when it is on this sheet.
        for (int k = 1; k <= pages.size(); ++k) {
            const std::int64_t page = pages[k - 1];
            if ((page - first) % 2 != 0)
                continue;
            if (k == pages.size() || pages[k] != page + 1)
                return "page " + std::to_string(page) + " without its leaf's other page" + where;
            const LabelCell front = labelCell(job.model, job.foldingMode, k);
            const LabelCell behind = labelCell(job.model, job.foldingMode, k + 1);
            if (front.side == behind.side || front.row != behind.row || front.column != columns - 1 - behind.column)
                return "leaf of page " + std::to_string(page) + " not back to back" + where;
        }
        QStringList expected;
        for (const int k : order)
            expected.append(pageText(pages[k - 1]));
        const QString list = tulostusmoduli::sheetPageList(job, row + 1);
        if (list != expected.join(QLatin1Char(';')))
            return "printed list " + list.toStdString() + " differs from the screen" + where;
    }
    for (const std::int64_t page : halfSheetPages(job))
        if (!count(page))
            return "half sheet page " + std::to_string(page) + " outside the job";
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (seen[i] != 1)
            return "page " + std::to_string(first + std::int64_t(i)) + " carried " + std::to_string(seen[i]) + " times";
    return {};
}

std::string describe(const Job& j)
{
    return "model " + std::to_string(int(j.model)) + (j.binding == Binding::PerfectBound ? " perfect" : " saddle")
        + " row " + std::to_string(j.pageCountRow) + " start " + std::to_string(std::int64_t(j.startPage))
        + (j.halfSheet ? (j.halfSheetPlace == HalfSheetPlace::FirstOrCover ? " half first/cover" : " half last/inside")
                       : "")
        + (j.foldingMode == FoldingMode::HighPageLip ? " high lip" : "");
}

std::vector<int> rowsToCheck(Model model, bool everyRow)
{
    const int rows = pageCountRowCount(model);
    if (!everyRow)
        return {0, 1, rows - 1};
    std::vector<int> all(std::size_t(rows), 0);
    for (int row = 0; row < rows; ++row)
        all[std::size_t(row)] = row;
    return all;
}

// Checks the jobs of every model, binding, half sheet (off, first or cover,
// last or inside, on the models that have one) and folding mode (16 pages) for
// the given starting pages; every page-count row, or only the first two and
// the last.
void checkAll(std::initializer_list<double> starts, bool everyRow)
{
    int jobs = 0;
    int failures = 0;
    for (int m = 0; m < kModelCount; ++m)
        for (const Binding binding : {Binding::PerfectBound, Binding::SaddleStitched})
            for (const int row : rowsToCheck(Model(m), everyRow))
                for (int half = 0; half < (halfSheetPageCount(Model(m)) > 0 ? 3 : 1); ++half)
                    for (const FoldingMode mode : {FoldingMode::LowPageLip, FoldingMode::HighPageLip}) {
                        // The folding mode moves only the 16-page labels.
                        if (mode == FoldingMode::HighPageLip && Model(m) != Model::Pages16)
                            continue;
                        for (const double start : starts) {
                            Job j;
                            j.model = Model(m);
                            j.binding = binding;
                            j.pageCountRow = row;
                            j.startPage = start;
                            j.halfSheet = half > 0;
                            j.halfSheetPlace = half == 1 ? HalfSheetPlace::FirstOrCover : HalfSheetPlace::LastOrInside;
                            j.foldingMode = mode;
                            ++jobs;
                            const std::string fault = check(j);
                            if (!fault.empty() && ++failures <= 10)
                                ADD_FAILURE() << describe(j) << ": " << fault;
                        }
                    }
    EXPECT_EQ(failures, 0) << "of " << jobs << " jobs";
}

TEST(ImpositionProperties, EveryJobOfEveryModelIsNumberedSoundly)
{
    checkAll({1, 5, 9999}, true);
}

TEST(ImpositionProperties, ExtremeStartingPagesStaySound)
{
    checkAll({0, -7, 1e300, -1e300}, false);
}

} // namespace
