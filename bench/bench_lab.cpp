// The lab's costs as a class meets them. Recording a reading into a table of 1,000 refits h and W
// to all of them, redraws the fit's plot and puts the new row into the table: the goal is under
// 1 ms, so that the key that records can be held down. The window's paint that follows on the
// screen is timed apart: it costs the same whatever the table holds. Saving a panel as PNG at three
// times the density draws it afresh and encodes it: the goal is under 50 ms, well inside a click's
// patience.

#include "app/exporter.hpp"
#include "app/labwindow.hpp"
#include "bench/guibench.hpp"
#include "lab/fileformats.hpp"
#include "lab/labbook.hpp"
#include "model/quantities.hpp"
#include "model/readings.hpp"
#include "panels/panels.hpp"
#include "style/fonts.hpp"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace lunawa;

namespace {

// Recording one reading with `state.range(0)` in the table, the lab's window shown: the refit,
// the table's new row and the plot drawn again; with `state.range(1)` the readings' file written
// anew as the program keeps it; with `state.range(2)` the window painted as the screen gets it.
// The reading is then removed, untimed, so that every recording meets the same table.
void BM_RecordReading(benchmark::State& state) {
    QTemporaryDir folder;
    LabBook book(state.range(1) != 0 ? folder.filePath(QStringLiteral("readings.txt")) : QString());
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        const int lambda = 350 + static_cast<int>(i % 230); // all of them emit
        book.record({lambda, -static_cast<int>(i % 20), 10});
    }
    Exporter exporter;
    QAction record(QStringLiteral("Dopisz pomiar"));
    LabWindow window(book, exporter, &record, nullptr);
    window.show();
    QApplication::processEvents();
    const int last = static_cast<int>(state.range(0));
    for (auto _ : state) {
        book.record({480, -8, 10});
        if (state.range(2) != 0) {
            QApplication::processEvents(); // the window's paint
        }
        state.PauseTiming();
        book.remove(last);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordReading)
    ->ArgNames({"readings", "file", "paint"})
    ->Args({10, 0, 0})
    ->Args({1'000, 0, 0})
    ->Args({1'000, 1, 0})
    ->Args({10, 0, 1})
    ->Args({1'000, 0, 1})
    ->Unit(benchmark::kMicrosecond);

// A plot saved as PNG: drawn afresh at `state.range(0)` times the density and encoded, marked
// with its density, as "Zapisz obraz…" writes it (the file itself aside).
void BM_PanelPng(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    for (auto _ : state) {
        QImage characteristic = scaledPicture(characteristicSize, scale);
        drawCharacteristic(characteristic, {PhotocurrentCurve(5, 450, standardWorkFunction), 0.0},
                           highlight);
        QImage energy = scaledPicture(energySize, scale);
        drawEnergy(energy, energyPlot(450, standardWorkFunction), highlight, polish);
        benchmark::DoNotOptimize(pngFile(characteristic).size());
        benchmark::DoNotOptimize(pngFile(energy).size());
    }
    state.SetItemsProcessed(2 * state.iterations()); // per panel: the time over items
}
BENCHMARK(BM_PanelPng)->ArgName("scale")->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// The scene, the largest panel, at 3x with the electrons a lesson leaves on it.
void BM_ScenePng(benchmark::State& state) {
    std::vector<Electron> electrons;
    electrons.reserve(200);
    for (int i = 0; i < 200; ++i) {
        electrons.push_back({i * 0.5, static_cast<double>(3 + i % 24), 30.0, 1.0});
    }
    for (auto _ : state) {
        QImage scene = scaledPicture(sceneSize, 3);
        drawScene(scene, {electrons, 10, 0, 450, nullptr});
        benchmark::DoNotOptimize(pngFile(scene).size());
    }
}
BENCHMARK(BM_ScenePng)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
