// The bedroom: its build with warm and with cold caches, and one frame (update and draw off-screen at
// 640 x 960) while the comb is dragged with every piece of dirt still on the animal.

#include "app/GameState.h"
#include "bedroom/badroomview.h"
#include "support/RoomBench.h"

#include <engine/base/Director.h>
#include <engine/testing/Harness.h>

#include <benchmark/benchmark.h>

namespace {

using namespace engine;
using namespace bench_support;

void BM_BedroomBuildWarm(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    char_selected = 1;
    benchWarmBuild<quillamore::badroomview>(state);
}
BENCHMARK(BM_BedroomBuildWarm)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BedroomBuildCold(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    char_selected = 1;
    benchColdBuild<quillamore::badroomview>(state);
}
BENCHMARK(BM_BedroomBuildCold)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BedroomFrameMidDrag(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    char_selected = 1;
    buildRoom<quillamore::badroomview>();
    harness.advance(1.5f);
    // The comb held over the room's left edge, away from every hair.
    harness.touchDown(120, 200);
    harness.step();
    benchFramesWhileDragging(state, harness, 60, 600);
}
BENCHMARK(BM_BedroomFrameMidDrag)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
