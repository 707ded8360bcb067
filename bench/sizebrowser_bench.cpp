// One pointer move over the size browser's sheet drawing: the hit test, the
// info text and the repaint of the 490 x 340 canvas, offscreen.
//
//   QT_QPA_PLATFORM=offscreen sizebrowser_bench --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true

#include "shell/ui/app.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"
#include "sizebrowser/ui/clarkkiuniversal.h"

#include <QCoreApplication>
#include <array>
#include <benchmark/benchmark.h>

namespace {

void pointerMoveOverTheSheet(benchmark::State& state)
{
    auto* browser = new arkkikokoikkuna;
    browser->show();
    QCoreApplication::processEvents();
    clArkkiUniversal* canvas = browser->Canvas1();
    // Points over pieces of several levels, over the band and beside it.
    const std::array<QPoint, 6> points = {
        QPoint(300, 100), QPoint(100, 200), QPoint(16, 8), QPoint(360, 100), QPoint(450, 330), QPoint(60, 40)};
    std::size_t i = 0;
    for (auto _ : state) {
        const QPoint p = points[i++ % points.size()];
        browser->Canvas1_MouseMove(p.x(), p.y());
        canvas->repaint();
        benchmark::DoNotOptimize(canvas->arkkikokopaulaute);
    }
    delete browser;
}
BENCHMARK(pointerMoveOverTheSheet)->Unit(benchmark::kMicrosecond);

} // namespace
