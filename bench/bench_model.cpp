// The electron list under load: the sweep and the emission tick with motion paused.

#include "simulation.hpp"

#include <benchmark/benchmark.h>

using namespace lunawa;

namespace {

// n electrons, every other one frozen beyond the anode.
void fillHalfFrozen(Symulacja& s, std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) {
        s.nowyx = (i % 2 == 0) ? 50.0 : 200.0;
        s.nowyy = 10.0;
        s.nowyvx = 20.0;
        s.elektron();
    }
}

void BM_SweepHalfFrozen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Symulacja s;
        fillHalfFrozen(s, state.range(0));
        state.ResumeTiming();
        s.sweep();
        benchmark::DoNotOptimize(s.czastki().data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SweepHalfFrozen)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// A sweep when nothing has left the window since the last one.
void BM_SweepNothingFrozen(benchmark::State& state) {
    Symulacja s;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        s.nowyx = 0.0;
        s.elektron();
    }
    for (auto _ : state) {
        s.sweep();
        benchmark::DoNotOptimize(s.czastki().data());
    }
}
BENCHMARK(BM_SweepNothingFrozen)->Arg(10'000)->Arg(100'000);

// Emission ticks at full intensity while motion is paused: the list only grows.
void BM_EmissionTicksMotionPaused(benchmark::State& state) {
    for (auto _ : state) {
        Symulacja s;
        SeededRandom random(1);
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            benchmark::DoNotOptimize(s.emisja(450, 10, random));
        }
        benchmark::DoNotOptimize(s.czastki().data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EmissionTicksMotionPaused)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
