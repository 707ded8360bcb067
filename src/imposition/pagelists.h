#pragma once

#include "imposition/imposition.h"

#include <QString>
#include <cstdint>

// The page lists the printers print: for sheet k (1-based) of a job, the page
// numbers of the sheet's printed page positions in print order (see
// imposition::printOrder), as plain decimal numbers joined by ";" with none
// at either end ("5;4;3;6;8;1;2;7").
//
// Every list carries the same numbers as the labels on the screen for that
// sheet, the starting page included. Each function serves one model and
// binding and reads the rest of the job (page count, starting page, half
// sheet, folding mode); the job's model and binding are not read. A sheet
// number outside 1 .. the job's full sheets is held to the nearest sheet.
// Nothing here touches a window.
namespace tulostusmoduli {

QString neliperakkainP(std::int64_t k, const imposition::Job& job);        // 4 pages, perfect bound
QString nelisisakkainP(std::int64_t k, const imposition::Job& job);        // 4 pages, saddle stitched
QString kasiperakkainP(std::int64_t k, const imposition::Job& job);        // 8 pages, perfect bound
QString kasisisakkainP(std::int64_t k, const imposition::Job& job);        // 8 pages, saddle stitched
QString kasiLiuskaPerakkainP(std::int64_t k, const imposition::Job& job);  // 8 pages strip, perfect bound
QString kasiliuskasisakkainP(std::int64_t k, const imposition::Job& job);  // 8 pages strip, saddle stitched
QString kakstoistaPerakkainP(std::int64_t k, const imposition::Job& job);  // 12 pages, perfect bound
QString kaksitoistaSisakkainP(std::int64_t k, const imposition::Job& job); // 12 pages, saddle stitched
QString PkuustoistaPerakkainP(std::int64_t k, const imposition::Job& job); // 16 pages, perfect bound
QString PkuustoistasisakkainP(std::int64_t k, const imposition::Job& job); // 16 pages, saddle stitched

// The list of sheet k for the job's own model and binding.
QString sheetPageList(const imposition::Job& job, std::int64_t k);

} // namespace tulostusmoduli
