// The bedroom: its build with warm and with cold caches, and one frame (update and draw off-screen at
// 640 x 960) while the comb is dragged with every piece of dirt still on the animal.

#include "app/GameState.h"
#include "bedroom/badroomview.h"
#include "support/RoomBench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;
using bench_support::roomBenchOptions;

void buildRoom() {
    bench_support::buildRoom<quillamore::badroomview>();
}

void BM_BedroomBuildWarm(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    char_selected = 1;
    buildRoom();
    for (auto _ : state) buildRoom();
}
BENCHMARK(BM_BedroomBuildWarm)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BedroomBuildCold(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    char_selected = 1;
    for (auto _ : state) {
        state.PauseTiming();
        bench_support::emptyTheCaches();
        state.ResumeTiming();
        buildRoom();
    }
}
BENCHMARK(BM_BedroomBuildCold)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BedroomFrameMidDrag(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    char_selected = 1;
    buildRoom();
    harness.advance(1.5f);
    // The comb held over the room's left edge, away from every hair.
    harness.touchDown(120, 200);
    harness.step();
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(640, 960);
    float y = 600;
    for (auto _ : state) {
        y = y == 600 ? 601 : 600;
        harness.touchMove(60, y);
        bench_support::updateAndDraw(*renderer);
    }
    harness.touchUp(60, y);
}
BENCHMARK(BM_BedroomFrameMidDrag)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
