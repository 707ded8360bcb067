// Printing the largest job to a PDF file: the 16-page model with 640 pages on
// 40 sheets and the extra half sheet, every sheet's diagrams and numbers,
// offscreen. After the runs the file is read back with poppler's pdfinfo and
// pdftotext: it must open and hold every sheet once.
//
//   QT_QPA_PLATFORM=offscreen print_bench --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true

#include "imposition/ui/modelpage.h"
#include "mainwindow/ui/window1.h"
#include "printing/ui/tulostusmoduli.h"
#include "shell/ui/app.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What is wrong with the printed file; empty when it holds 14 pages with
// every sheet and the half sheet once.
QString checkPrinted(const QString& path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    if (!info.contains(QRegularExpression(QStringLiteral("Pages:\\s+14\\n"))))
        return QStringLiteral("not 14 pages: ") + info;
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (int sheet = 1; sheet <= 40; ++sheet) {
        const QRegularExpression caption(QStringLiteral("Sheet # %1\\b").arg(sheet));
        if (text.count(caption) != 1)
            return QStringLiteral("sheet %1 printed %2 times").arg(sheet).arg(text.count(caption));
    }
    if (text.count(QStringLiteral("Extra Half Sheet")) != 1)
        return QStringLiteral("the half sheet not printed once");
    return {};
}

void printLargestJob(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.pdf"));
    Window1 window;
    window.CBextraPuoliarkki_16()->setValue(true);
    modelpage::pageCountPopup(window, 4)->setListIndex(39); // 40 sheets, 640 pages on them
    for (auto _ : state) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(path);
        if (!tulostusmoduli::printModel(printer, window, 4)) {
            state.SkipWithError("the PDF file could not be written");
            return;
        }
    }
    const QString fault = checkPrinted(path);
    if (!fault.isEmpty())
        state.SkipWithError(fault.toStdString().c_str());
}
BENCHMARK(printLargestJob)->Unit(benchmark::kMillisecond);

} // namespace
