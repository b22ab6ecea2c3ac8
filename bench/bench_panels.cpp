// The three panel renderers against a floor: clearing a scene-sized picture and copying it once,
// the least any redraw of the scene has to do. The scene is redrawn 25 times a second while the
// electrons move, so it has 40 ms per frame for everything; the goals are under 10 ms with
// 100,000 electrons and a small multiple of the floor with a few dozen.
//
// On a screen of 200 % the panels are drawn at 2 device pixels per logical pixel, four times the
// pixels: the scene with 50 electrons there has a goal of 5 times the floor at the same scale
// (a 600 x 620 picture filled and copied once), and the motion tick is timed at both scales.
// Every run carries its scale as a counter and is set against the floor of that scale.

#include "bench/guibench.hpp"
#include "model/quantities.hpp"
#include "panels/panels.hpp"

#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace lunawa;

namespace {

// n electrons as the list holds them: `live` spread over the tube between the plates, the rest
// frozen beyond the anode or behind the cathode, waiting for the next sweep.
std::vector<Electron> population(std::int64_t n, std::int64_t live) {
    std::mt19937 engine(7);
    std::uniform_real_distribution<double> along(-4.0, 104.0);
    std::uniform_real_distribution<double> beyond(104.001, 400.0);
    std::uniform_real_distribution<double> behind(-60.0, -4.001);
    std::uniform_int_distribution<int> height(3, 26);
    std::vector<Electron> list;
    list.reserve(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) {
        const bool isLive = i * live / n != (i + 1) * live / n; // `live` of n, evenly spread
        const double x = isLive ? along(engine) : (i % 3 == 0 ? behind(engine) : beyond(engine));
        list.push_back({x, static_cast<double>(height(engine)), 30.0, 1.0});
    }
    return list;
}

void BM_Floor(benchmark::State& state) {
    const auto scale = static_cast<int>(state.range(0));
    QImage picture(sceneSize * scale, QImage::Format_RGB32);
    QImage shown(sceneSize * scale, QImage::Format_RGB32);
    state.counters["scale"] = scale;
    for (auto _ : state) {
        picture.fill(Qt::white);
        std::memcpy(shown.bits(), picture.constBits(),
                    static_cast<std::size_t>(shown.sizeInBytes()));
        benchmark::DoNotOptimize(shown.bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor)->ArgName("scale")->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void runScene(benchmark::State& state, const std::vector<Electron>& electrons, int scale = 1) {
    const SpectrumColours colours;

    QImage panel = scaledPicture(sceneSize, scale); // kept between frames, as the window keeps it
    state.counters["scale"] = scale;
    for (auto _ : state) {
        drawScene(panel, {electrons, 10, -12, 450, &colours});
        benchmark::DoNotOptimize(panel.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["electrons"] = static_cast<double>(electrons.size());
}

// A realistic mix: all live while the list is short; near the threshold it holds several hundred
// slow electrons; a long list is almost all frozen electrons left from a pause.
void BM_Scene(benchmark::State& state) {
    const std::int64_t n = state.range(0);
    const std::int64_t live = n <= 50 ? n : n <= 1000 ? n * 3 / 5 : 500;
    runScene(state, population(n, live));
}
BENCHMARK(BM_Scene)->Arg(0)->Arg(50)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The worst case: motion paused while emission runs, every electron waiting at the cathode and
// so drawn.
void BM_SceneAllAtCathode(benchmark::State& state) {
    std::vector<Electron> waiting;
    waiting.reserve(static_cast<std::size_t>(state.range(0)));
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        waiting.push_back({0.0, 3.0 + static_cast<double>(i % 24), 30.0, 0.0});
    }
    runScene(state, waiting);
}
BENCHMARK(BM_SceneAllAtCathode)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The scene with 50 electrons at a scale.
void BM_SceneScaled(benchmark::State& state) {
    runScene(state, population(50, 50), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SceneScaled)->ArgName("scale")->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// One tick of the animation with 50 electrons in flight: the lamp's box redrawn over the last
// picture, at a scale.
void BM_MotionTick(benchmark::State& state) {
    const auto scale = static_cast<int>(state.range(0));
    const SpectrumColours colours;

    const std::vector<Electron> electrons = population(50, 50);
    const SceneInput in{electrons, 10, -12, 450, &colours};
    QImage panel = scaledPicture(sceneSize, scale);
    drawScene(panel, in);
    state.counters["scale"] = scale;
    for (auto _ : state) {
        drawSceneMotion(panel, in);
        benchmark::DoNotOptimize(panel.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MotionTick)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_Characteristic(benchmark::State& state) {
    QImage panel(characteristicSize, QImage::Format_RGB32);
    for (auto _ : state) {
        drawCharacteristic(panel, {PhotocurrentCurve(5, 450, standardWorkFunction), 0.0},
                           highlight);
        benchmark::DoNotOptimize(panel.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Characteristic)->Unit(benchmark::kMicrosecond);

void BM_Energy(benchmark::State& state) {
    QImage panel(energySize, QImage::Format_RGB32);
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    for (auto _ : state) {
        drawEnergy(panel, energyPlot(450, standardWorkFunction), highlight, polish);
        benchmark::DoNotOptimize(panel.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Energy)->Unit(benchmark::kMicrosecond);

// Passes every report on to the reporter that --benchmark_format chose and keeps the times, to
// print them again as multiples of the floor of their scale under the console's table.
class FloorReporter : public benchmark::BenchmarkReporter {
public:
    explicit FloorReporter(benchmark::BenchmarkReporter* display) : display_(display) {}

    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& reports) override {
        display_->ReportRuns(reports);
        for (const Run& run : reports) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                const double ns = run.GetAdjustedRealTime() * 1e9 /
                                  benchmark::GetTimeUnitMultiplier(run.time_unit);
                const auto scale = run.counters.find("scale");
                times_.push_back({run.benchmark_name(), ns,
                                  scale == run.counters.end() ? 1 : int(scale->second.value)});
            }
        }
    }

    void Finalize() override { display_->Finalize(); }

    void printSummary() const {
        std::map<int, double> floors;
        for (const Time& t : times_) {
            if (t.name.rfind("BM_Floor", 0) == 0) {
                floors[t.scale] = t.ns;
            }
        }
        if (floors.empty()) {
            return;
        }
        std::printf("\n%-32s %12s %10s\n", "against the floor", "time (us)", "x floor");
        for (const Time& t : times_) {
            const auto floor = floors.find(t.scale);
            if (floor != floors.end() && floor->second > 0.0) {
                std::printf("%-32s %12.1f %10.1f\n", t.name.c_str(), t.ns / 1e3,
                            t.ns / floor->second);
            }
        }
    }

private:
    struct Time {
        std::string name;
        double ns;
        int scale;
    };
    benchmark::BenchmarkReporter* display_;
    std::vector<Time> times_;
};

} // namespace

int main(int argc, char** argv) {
    const auto app = startGuiBenchmarks(argc, argv);
    if (!app) {
        return 1;
    }
    benchmark::BenchmarkReporter* display = benchmark::CreateDefaultDisplayReporter();
    FloorReporter reporter(display);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (isConsole(display)) {
        reporter.printSummary();
    }
    benchmark::Shutdown();
    return 0;
}
