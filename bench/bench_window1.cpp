// Constructing one main window with all its controls, offscreen.
//
//   QT_QPA_PLATFORM=offscreen bench_window1 --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true

#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"
#include "shell/ui/pictures.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void constructMainWindow(benchmark::State& state)
{
    // The pictures are made once per run; the first window pays for them.
    delete new Window1;
    for (auto _ : state) {
        auto* window = new Window1;
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(constructMainWindow)->Unit(benchmark::kMillisecond);

// Constructing and showing it: the first layout pass and polish of every control.
void constructAndShowMainWindow(benchmark::State& state)
{
    delete new Window1;
    for (auto _ : state) {
        auto* window = new Window1;
        window->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(constructAndShowMainWindow)->Unit(benchmark::kMillisecond);

} // namespace
