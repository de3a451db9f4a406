// The hospital: its build with warm and with cold caches, and one frame and one bandage tap after N
// taps on the bandage button (each tap leaves a sprite in the room). Its mid-treatment frame is in
// scenes_bench.

#include "app/GameState.h"
#include "hospital/hospitalview.h"
#include "support/RoomBench.h"

#include <engine/render/SdlRenderer.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;

using bench_support::benchHarnessOptions;

void resetHospital() {
    for (int& element : hosptialingry) element = 0;
}

const int kBuilds = bench_support::registerBuildBenchmarks<quillamore::hospitalview>("Hospital", [] {
    char_selected = 1;
    resetHospital();
});

// Taps on the bandage button (cotton done), each leaving one more sprite parked in the room.
void tapBandages(Harness& harness, int taps) {
    for (int tap = 0; tap < taps; ++tap) harness.tap(660, 220);
}

// The cat's hospital built with the cotton done, then N taps on the bandage button.
void buildWithBandageTaps(Harness& harness, int taps) {
    char_selected = 1;
    resetHospital();
    hosptialingry[5] = 1;
    bench_support::buildRoom<quillamore::hospitalview>();
    tapBandages(harness, taps);
}

void BM_HospitalFrameAfterBandageTaps(benchmark::State& state) {
    Harness harness(benchHarnessOptions());
    buildWithBandageTaps(harness, static_cast<int>(state.range(0)));
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(640, 960);
    for (auto _ : state) bench_support::updateAndDraw(*renderer);
}
BENCHMARK(BM_HospitalFrameAfterBandageTaps)
    ->Arg(0)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

void BM_HospitalBandageTapAfterTaps(benchmark::State& state) {
    Harness harness(benchHarnessOptions());
    buildWithBandageTaps(harness, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // Back to the same count each time, so every measured tap is the (N + 1)th.
        buildWithBandageTaps(harness, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        tapBandages(harness, 1);
    }
}
BENCHMARK(BM_HospitalBandageTapAfterTaps)
    ->Arg(0)
    ->Arg(100)
    ->Iterations(200)  // each one rebuilds the room and taps N times first, untimed
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
