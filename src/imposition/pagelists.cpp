/*
 * Builds the page list that the printers print for one sheet of each model and binding. Each
 * function rebinds the job to its own model, holds the sheet number within the job's full sheets
 * and computes the sheet's pages as if the job started at page 1. join then shifts every field by
 * the starting page less one and joins them with ";". join16 reorders the 16-page fields for the
 * high page lip, and sheetPageList picks the function from the job's model and binding.
 */
#include "imposition/pagelists.h"

#include <algorithm>
#include <initializer_list>

namespace tulostusmoduli {

namespace {

using imposition::FoldingMode;
using imposition::HalfSheetPlace;
using imposition::Job;
using imposition::Model;

// The job as the list of `model` reads it.
Job forModel(const Job& job, Model model)
{
    // Overriding the model makes fullSheetCount, pagesPerSheet and hasHalfSheet read this
    // function's model rather than the job's own.
    Job out = job;
    out.model = model;
    return out;
}

// fullSheetCount is at least 1, so the range is never empty. For example, k = 0 gives sheet 1, and
// k = 99 on a 3-sheet job gives 3.
std::int64_t sheet(const Job& job, std::int64_t k) { return std::clamp<std::int64_t>(k, 1, imposition::fullSheetCount(job)); }

// The pages on the full sheets (the page-count row's text less the half sheet).
std::int64_t fullPages(const Job& job) { return std::int64_t(imposition::fullSheetCount(job)) * imposition::pagesPerSheet(job.model); }

// hasHalfSheet is false on models without a half sheet, so both tests are false on the 4-page,
// 8-page strip and 12-page models.
bool halfSheetFirst(const Job& job) { return imposition::hasHalfSheet(job) && job.halfSheetPlace == HalfSheetPlace::FirstOrCover; }
bool halfSheetLast(const Job& job) { return imposition::hasHalfSheet(job) && job.halfSheetPlace == HalfSheetPlace::LastOrInside; }

// The fields, each moved by the starting page less one so that the printout
// carries the numbers the screen shows.
QString join(const Job& job, std::initializer_list<std::int64_t> fields)
{
    // firstPage is held within ±1e15, so adding it to a field stays inside 64-bit range.
    const std::int64_t offset = imposition::firstPage(job) - 1;
    QString out;
    out.reserve(int(fields.size()) * 6);
    bool first = true;
    for (const std::int64_t field : fields) {
        // The separator goes only between fields, so the list has none at either end.
        if (!first)
            out += QLatin1Char(';');
        out += imposition::pageText(field + offset);
        first = false;
    }
    return out;
}

// The 16-page lists: the high page lip prints the second half of eight first.
QString join16(const Job& job, std::initializer_list<std::int64_t> lowPageLip)
{
    if (job.foldingMode == FoldingMode::LowPageLip)
        return join(job, lowPageLip);
    // The high page lip prints fields 9–16 before fields 1–8, the same swap of halves as
    // printOrder.
    const std::int64_t* f = lowPageLip.begin();
    return join(job, {f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15], f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
}

} // namespace

QString neliperakkainP(std::int64_t k, const Job& job)
{
    const Job j = forModel(job, Model::Pages4);
    // a is the last page of sheet k, so the list is a, then a-3 to a-1. For sheet 2 this gives
    // 8;5;6;7 before the offset.
    const std::int64_t a = 4 * sheet(j, k);
    return join(j, {a, a - 3, a - 2, a - 1});
}

QString nelisisakkainP(std::int64_t k, const Job& job)
{
    const Job j = forModel(job, Model::Pages4);
    k = sheet(j, k);
    const std::int64_t n = fullPages(j);
    // The sheets nest: sheet k holds pages 2k-1 and 2k from the front and their mirrors from the
    // back. With n = 8 and k = 1 this gives 8;1;2;7.
    return join(j, {n - 2 * k + 2, 2 * k - 1, 2 * k, n - 2 * k + 1});
}

QString kasiperakkainP(std::int64_t k, const Job& job)
{
    const Job j = forModel(job, Model::Pages8);
    // A half sheet placed first takes pages 1–4, so every full-sheet page moves up by 4. For
    // example, sheet 1 then gives 9;8;7;10;12;5;6;11.
    const std::int64_t a = 8 * sheet(j, k) + (halfSheetFirst(j) ? 4 : 0);
    return join(j, {a - 3, a - 4, a - 5, a - 2, a, a - 7, a - 6, a - 1});
}

QString kasisisakkainP(std::int64_t k, const Job& job)
{
    const Job j = forModel(job, Model::Pages8);
    k = sheet(j, k);
    // As the cover, the half sheet takes the first two and last two pages, so the front pages (a)
    // and the back pages (b) both move up by 2. As the inside sheet, it takes the four middle
    // pages, so only the back pages move up by 4.
    const std::int64_t cover = halfSheetFirst(j) ? 2 : 0;
    const std::int64_t inside = halfSheetLast(j) ? 4 : 0;
    const std::int64_t back = fullPages(j) - 4 * k;
    const std::int64_t a = 4 * k + cover;
    const std::int64_t b = back + cover + inside;
    // For one sheet (n = 8, k = 1, no half sheet), a = 4 and b = 4, giving 5;4;3;6;8;1;2;7.
    return join(j, {b + 1, a, a - 1, b + 2, b + 4, a - 3, a - 2, b + 3});
}

QString kasiLiuskaPerakkainP(std::int64_t k, const Job& job)
{
    const Job j = forModel(job, Model::Pages8Strip);
    const std::int64_t a = 8 * sheet(j, k);
    return join(j, {a - 4, a - 3, a, a - 7, a - 6, a - 1, a - 2, a - 5});
}

QString kasiliuskasisakkainP(std::int64_t k, const Job& job)
{
    const Job j = forModel(job, Model::Pages8Strip);
    k = sheet(j, k);
    const std::int64_t a = 4 * k;
    // d is the count of pages before sheet k's four pages from the back. a is the last of its four
    // pages from the front.
    const std::int64_t d = fullPages(j) - 4 * k;
    return join(j, {a, d + 1, d + 4, a - 3, a - 2, d + 3, d + 2, a - 1});
}

QString kakstoistaPerakkainP(std::int64_t k, const Job& job)
{
    const Job j = forModel(job, Model::Pages12);
    const std::int64_t a = 12 * sheet(j, k);
    return join(j, {a, a - 11, a - 10, a - 1, a - 3, a - 8, a - 9, a - 2, a - 4, a - 7, a - 6, a - 5});
}

QString kaksitoistaSisakkainP(std::int64_t k, const Job& job)
{
    const Job j = forModel(job, Model::Pages12);
    k = sheet(j, k);
    const std::int64_t a = 6 * k;
    // For each sheet, six pages come from the front (a-5 to a) and six from the back (d+1 to d+6).
    const std::int64_t d = fullPages(j) - 6 * k;
    return join(j, {d + 6, a - 5, a - 4, d + 5, d + 3, a - 2, a - 3, d + 4, d + 2, a - 1, a, d + 1});
}

QString PkuustoistaPerakkainP(std::int64_t k, const Job& job)
{
    const Job j = forModel(job, Model::Pages16);
    // A half sheet placed first takes pages 1–8, so every full-sheet page moves up by 8.
    const std::int64_t a = 16 * sheet(j, k) + (halfSheetFirst(j) ? 8 : 0);
    return join16(j, {a - 12, a - 11, a - 3, a - 4, a - 10, a - 13, a - 5, a - 2, a, a - 7, a - 15, a - 8, a - 6,
                         a - 1, a - 9, a - 14});
}

QString PkuustoistasisakkainP(std::int64_t k, const Job& job)
{
    const Job j = forModel(job, Model::Pages16);
    k = sheet(j, k);
    // The 16-page half sheet holds eight pages: as the cover it takes four at each end, and as the
    // inside sheet all eight in the middle.
    const std::int64_t cover = halfSheetFirst(j) ? 4 : 0;
    const std::int64_t inside = halfSheetLast(j) ? 8 : 0;
    const std::int64_t a = 8 * k + cover;
    const std::int64_t d = fullPages(j) - 8 * k + cover + inside;
    return join16(j, {a - 4, a - 3, d + 5, d + 4, a - 2, a - 5, d + 3, d + 6, d + 8, d + 1, a - 7, a, d + 2, d + 7,
                         a - 1, a - 6});
}

QString sheetPageList(const Job& job, std::int64_t k)
{
    using Fn = QString (*)(std::int64_t, const Job&);
    // Both tables are indexed by the Model value, so their order must stay Pages4, Pages8,
    // Pages8Strip, Pages12, Pages16.
    static constexpr Fn perfect[imposition::kModelCount] = {
        neliperakkainP, kasiperakkainP, kasiLiuskaPerakkainP, kakstoistaPerakkainP, PkuustoistaPerakkainP};
    static constexpr Fn saddle[imposition::kModelCount] = {
        nelisisakkainP, kasisisakkainP, kasiliuskasisakkainP, kaksitoistaSisakkainP, PkuustoistasisakkainP};
    // modelOfTab pulls a model value out of range to the nearest model, so m always indexes within
    // the tables.
    const int m = int(imposition::modelOfTab(int(job.model)));
    return (job.binding == imposition::Binding::PerfectBound ? perfect : saddle)[m](k, job);
}

} // namespace tulostusmoduli
