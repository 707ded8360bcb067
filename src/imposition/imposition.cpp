#include "imposition/imposition.h"

#include "shell/kieliversiot.h"
#include "shell/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace imposition {

namespace {

// The diagram of one model: label K at every cell of side A and side B,
// rows from the top, labels from the left (the low page lip arrangement for
// the 16-page model).
struct Diagram {
    int rows;
    int columns;
    std::array<int, 8> sideA;
    std::array<int, 8> sideB;
};

constexpr std::array<Diagram, kModelCount> kDiagrams = {{
    {2, 1, {4, 1}, {3, 2}},
    {2, 2, {5, 4, 8, 1}, {3, 6, 2, 7}},
    {4, 1, {4, 5, 8, 1}, {3, 6, 7, 2}},
    {3, 2, {12, 1, 9, 4, 8, 5}, {2, 11, 3, 10, 6, 7}},
    {4, 2, {4, 5, 13, 12, 16, 9, 1, 8}, {6, 3, 11, 14, 10, 15, 7, 2}},
}};

// Layout coordinates of the 16-page diagrams: the columns of side A and of
// side B, and the rows.
constexpr std::array<std::array<int, 2>, 2> kColumns16 = {{{324, 419}, {476, 570}}};
constexpr std::array<int, 4> kRows16 = {241, 285, 330, 374};

// The 16-page extra half sheet: (Left, Top) of labels 1 .. 8 per shape.
constexpr std::array<std::array<std::array<int, 2>, 8>, 2> kHalfSheetPlaces16 = {{
    {{{574, 607}, {574, 504}, {441, 504}, {441, 607}, {485, 607}, {485, 504}, {530, 504}, {530, 607}}},
    {{{479, 600}, {534, 600}, {534, 503}, {479, 503}, {435, 503}, {579, 503}, {579, 600}, {435, 600}}},
}};

// The label printed at each position of a sheet (low page lip for 16 pages).
const std::array<QList<int>, kModelCount>& printOrders()
{
    static const std::array<QList<int>, kModelCount> orders = {{
        {4, 1, 2, 3},
        {5, 4, 3, 6, 8, 1, 2, 7},
        {4, 5, 8, 1, 2, 7, 6, 3},
        {12, 1, 2, 11, 9, 4, 3, 10, 8, 5, 6, 7},
        {4, 5, 13, 12, 6, 3, 11, 14, 16, 9, 1, 8, 10, 15, 7, 2},
    }};
    return orders;
}

int index(Model model) { return int(modelOfTab(int(model))); }

// The starting page as the numbering uses it: whole, bounded, never NaN.
double wholeStart(double start)
{
    if (std::isnan(start))
        return 0;
    return std::clamp(std::trunc(start), -kStartPageLimit, kStartPageLimit);
}

// The job's pages on full sheets, as the page-count row's text gives them
// once the half sheet's pages are taken off.
std::int64_t fullSheetPages(const Job& job)
{
    return std::int64_t(fullSheetCount(job)) * pagesPerSheet(job.model);
}

// A real page number: always whole here (whole bounded inputs, exact sums).
std::int64_t wholePage(double value) { return numbers::truncateToInteger(value); }

QList<std::int64_t> perfectBoundPages(const Job& job, int row)
{
    const int n = pagesPerSheet(job.model);
    const std::int64_t shift = hasHalfSheet(job) && job.halfSheetPlace == HalfSheetPlace::FirstOrCover
        ? halfSheetPageCount(job.model)
        : 0;
    // The sheet's first page less one, formed in reals as the field gives
    // the starting page; whole and far inside the 64-bit range.
    const std::int64_t base = numbers::truncateToInteger(wholeStart(job.startPage) + double(n) * row - 1);
    QList<std::int64_t> pages;
    pages.reserve(n);
    for (int k = 1; k <= n; ++k)
        pages.append(base + k + shift);
    return pages;
}

QList<std::int64_t> saddleStitchedPages(const Job& job, int row)
{
    const int n = pagesPerSheet(job.model);
    const int half = n / 2;
    const double fullPages = double(fullSheetPages(job));
    const double sheet = row + 1;
    const double start = wholeStart(job.startPage);
    // As the cover the half sheet takes the first and the last E/2 pages, so
    // every page of the full sheets moves up by E/2; as the inside sheet it
    // takes the E middle pages, so only the pages counted from the back move.
    double frontShift = 0;
    double backShift = 0;
    if (hasHalfSheet(job)) {
        const int extra = halfSheetPageCount(job.model);
        if (job.halfSheetPlace == HalfSheetPlace::FirstOrCover)
            frontShift = extra / 2;
        else
            backShift = extra;
    }
    QList<std::int64_t> pages;
    pages.reserve(n);
    for (int k = 1; k <= half; ++k)
        pages.append(wholePage(half * (sheet - 1) + k + frontShift + start - 1));
    for (int j = 1; j <= half; ++j)
        pages.append(wholePage(fullPages - half * sheet + j + frontShift + backShift + start - 1));
    return pages;
}

QStringList texts(const QList<std::int64_t>& pages)
{
    QStringList out;
    out.reserve(pages.size());
    for (const std::int64_t page : pages)
        out.append(pageText(page));
    return out;
}

} // namespace

Model modelOfTab(int tab) { return Model(std::clamp(tab, 0, kModelCount - 1)); }

int pagesPerSheet(Model model)
{
    static constexpr std::array<int, kModelCount> pages = {4, 8, 8, 12, 16};
    return pages[index(model)];
}

int halfSheetPageCount(Model model)
{
    static constexpr std::array<int, kModelCount> pages = {0, 4, 0, 0, 8};
    return pages[index(model)];
}

bool hasHalfSheet(const Job& job) { return job.halfSheet && halfSheetPageCount(job.model) > 0; }

int pageCountRowCount(Model model) { return index(model) == 0 ? 50 : 40; }

QStringList pageCountRowTexts(Model model, bool withHalfSheet)
{
    const int n = pagesPerSheet(model);
    const int extra = withHalfSheet ? halfSheetPageCount(model) : 0;
    QStringList rows;
    const int count = pageCountRowCount(model);
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append(QString::number(n * (i + 1) + extra));
    return rows;
}

QStringList initialPageCountRowTexts(Model model)
{
    QStringList rows = pageCountRowTexts(model, false);
    if (index(model) == int(Model::Pages16))
        rows = rows.mid(0, 31);
    return rows;
}

int fullSheetCount(const Job& job) { return std::clamp(job.pageCountRow, 0, pageCountRowCount(job.model) - 1) + 1; }

QStringList sheetRowTexts(const Job& job)
{
    QStringList rows;
    const int count = fullSheetCount(job);
    rows.reserve(count);
    for (int i = 1; i <= count; ++i)
        rows.append(QString::number(i));
    return rows;
}

int shownSheetRow(const Job& job, int sheetRow) { return std::clamp(sheetRow, 0, fullSheetCount(job) - 1); }

std::int64_t totalPageCount(const Job& job)
{
    return fullSheetPages(job) + (hasHalfSheet(job) ? halfSheetPageCount(job.model) : 0);
}

std::int64_t firstPage(const Job& job) { return std::int64_t(wholeStart(job.startPage)); }

std::int64_t lastPage(const Job& job) { return firstPage(job) + totalPageCount(job) - 1; }

QList<std::int64_t> sheetPages(const Job& job, int sheetRow)
{
    const int row = shownSheetRow(job, sheetRow);
    return job.binding == Binding::PerfectBound ? perfectBoundPages(job, row) : saddleStitchedPages(job, row);
}

QStringList sheetLabelTexts(const Job& job, int sheetRow) { return texts(sheetPages(job, sheetRow)); }

QList<std::int64_t> halfSheetPages(const Job& job)
{
    if (!hasHalfSheet(job))
        return {};
    const int extra = halfSheetPageCount(job.model);
    const double fullPages = double(fullSheetPages(job));
    const double start = wholeStart(job.startPage);
    const bool member0 = job.halfSheetPlace == HalfSheetPlace::FirstOrCover;
    QList<std::int64_t> pages;
    pages.reserve(extra);
    for (int k = 1; k <= extra; ++k) {
        double value = 0;
        if (job.binding == Binding::PerfectBound)
            value = member0 ? (start - 1) + k : (fullPages + k) + start - 1;
        else if (member0) // the cover: the job's first and last E/2 pages
            value = k <= extra / 2 ? (start - 1) + k : (fullPages + k) + start - 1;
        else // the inside sheet: the E pages in the middle
            value = (fullPages / 2 + k) + start - 1;
        pages.append(wholePage(value));
    }
    return pages;
}

QStringList halfSheetLabelTexts(const Job& job) { return texts(halfSheetPages(job)); }

std::pair<QString, QString> halfSheetPlaceCaptions(Binding binding)
{
    if (binding == Binding::PerfectBound)
        return {kieliversiot::kEkaArkki(), kieliversiot::kVikaArkki()};
    return {kieliversiot::kKansiArkki(), kieliversiot::kArkkiSisimmaisena()};
}

QString pageText(std::int64_t page) { return numbers::integerText(page); }

QString oddStartPageText(const QString& text)
{
    const double value = numbers::toReal(text);
    constexpr double range = 9223372036854775808.0; // 2^63
    // Only an even whole number changes; it is raised in integers, so the
    // result is odd and exact whatever its size.
    if (std::trunc(value) != value || value < -range || value >= range)
        return text;
    const std::int64_t whole = numbers::truncateToInteger(value);
    if (whole % 2 != 0)
        return text;
    return numbers::integerText(whole + 1);
}

LabelCell labelCell(Model model, FoldingMode mode, int label)
{
    const int m = index(model);
    const Diagram& d = kDiagrams[m];
    const int cells = d.rows * d.columns;
    for (int side = 0; side < 2; ++side) {
        const auto& labels = side == 0 ? d.sideA : d.sideB;
        for (int i = 0; i < cells; ++i) {
            if (labels[i] != label)
                continue;
            int row = i / d.columns;
            // High page lip: the upper and the lower pair of rows trade places.
            if (m == int(Model::Pages16) && mode == FoldingMode::HighPageLip)
                row = (row + 2) % 4;
            return {side, row, i % d.columns};
        }
    }
    return {};
}

int diagramRows(Model model) { return kDiagrams[index(model)].rows; }

int diagramColumns(Model model) { return kDiagrams[index(model)].columns; }

QPoint labelPlace16(FoldingMode mode, int label)
{
    const LabelCell cell = labelCell(Model::Pages16, mode, label);
    if (cell.side < 0)
        return {};
    return {kColumns16[cell.side][cell.column], kRows16[cell.row]};
}

QPoint halfSheetLabelPlace16(HalfSheetShape shape, int label)
{
    if (label < 1 || label > 8)
        return {};
    const auto& place = kHalfSheetPlaces16[shape == HalfSheetShape::WorkAndTurn ? 0 : 1][label - 1];
    return {place[0], place[1]};
}

QList<int> printOrder(Model model, FoldingMode mode)
{
    QList<int> order = printOrders()[index(model)];
    // High page lip: the two halves of the list trade places.
    if (index(model) == int(Model::Pages16) && mode == FoldingMode::HighPageLip)
        order = order.mid(8) + order.mid(0, 8);
    return order;
}

} // namespace imposition
