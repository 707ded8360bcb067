// The cost of numbering: one renumbering of a sheet as a handler does it, and
// the page lists of every sheet of the largest job as a printout builds them.
#include "imposition/imposition.h"
#include "imposition/pagelists.h"

#include <benchmark/benchmark.h>

using namespace imposition;

namespace {

Job largest16(Binding binding)
{
    Job job;
    job.model = Model::Pages16;
    job.binding = binding;
    job.pageCountRow = 39; // "640" pages, 40 sheets
    job.startPage = 9999;
    return job;
}

Binding bindingOf(const benchmark::State& state) { return state.range(0) ? Binding::SaddleStitched : Binding::PerfectBound; }

// The label texts of one sheet and of the half sheet: what a handler writes.
void renumbering(benchmark::State& state)
{
    Job job = largest16(bindingOf(state));
    job.halfSheet = true;
    job.halfSheetPlace = HalfSheetPlace::LastOrInside;
    for (auto _ : state) {
        QStringList labels = sheetLabelTexts(job, 19);
        QStringList half = halfSheetLabelTexts(job);
        benchmark::DoNotOptimize(labels);
        benchmark::DoNotOptimize(half);
    }
}
BENCHMARK(renumbering)->Arg(0)->Arg(1)->ArgName("saddle");

// Every sheet's page list of a 640-page job on the 16-page model.
void pageListsOfTheLargestJob(benchmark::State& state)
{
    const Job job = largest16(bindingOf(state));
    const int sheets = fullSheetCount(job);
    for (auto _ : state) {
        for (int k = 1; k <= sheets; ++k) {
            QString list = tulostusmoduli::sheetPageList(job, k);
            benchmark::DoNotOptimize(list);
        }
    }
}
BENCHMARK(pageListsOfTheLargestJob)->Arg(0)->Arg(1)->ArgName("saddle");

} // namespace
