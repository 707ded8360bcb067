/*
 * Builds imposition::Job values for the numbering tests in one expression. job sets the model,
 * binding, page count row and start page and leaves the rest as default. withHalfSheet and
 * withHighPageLip take a Job by value and return it changed, so they nest around job.
 */
#pragma once

#include "imposition/imposition.h"

// Jobs for the numbering tests, built in one expression.
namespace testjobs {

inline imposition::Job job(imposition::Model model, imposition::Binding binding, int pageCountRow, double start = 1)
{
    imposition::Job j;
    j.model = model;
    j.binding = binding;
    j.pageCountRow = pageCountRow;
    j.startPage = start;
    return j;
}

inline imposition::Job withHalfSheet(imposition::Job j, imposition::HalfSheetPlace place)
{
    j.halfSheet = true;
    j.halfSheetPlace = place;
    return j;
}

inline imposition::Job withHighPageLip(imposition::Job j)
{
    j.foldingMode = imposition::FoldingMode::HighPageLip;
    return j;
}

constexpr auto PB = imposition::Binding::PerfectBound;
constexpr auto SS = imposition::Binding::SaddleStitched;
constexpr auto First = imposition::HalfSheetPlace::FirstOrCover;
constexpr auto Last = imposition::HalfSheetPlace::LastOrInside;

} // namespace testjobs
