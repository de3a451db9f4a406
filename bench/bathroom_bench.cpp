// The bathroom: its build with warm and with cold caches, and one frame (update and draw off-screen at
// 640 x 960) of its busiest scene: all 50 bubbles raised, the shower running under the finger and the
// dryer's air blowing over the animal.

#include "app/GameState.h"
#include "bathroom/bathroom.h"
#include "support/RoomBench.h"

#include <engine/base/Director.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/testing/Harness.h>

#include <benchmark/benchmark.h>

namespace {

using namespace engine;
using namespace bench_support;
using quillamore::bathroom;

void BM_BathroomBuildWarm(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    char_selected = 2;
    benchWarmBuild<bathroom>(state);
}
BENCHMARK(BM_BathroomBuildWarm)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BathroomBuildCold(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    char_selected = 2;
    benchColdBuild<bathroom>(state);
}
BENCHMARK(BM_BathroomBuildCold)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BathroomFrameBusiest(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    char_selected = 2;
    bathroom* room = buildRoom<bathroom>();
    harness.advance(1.5f);
    for (int i = 1; i <= quillamore::bathroom_tables::kBubbleCount; ++i) room->bubble(i)->setOpacity(255);
    // The shower held low on the right, where its water falls on no bubble, so the foam stays up.
    harness.touchDown(125, 640);
    harness.step();
    harness.touchMove(600, 150);
    harness.step();
    room->dryerAir()->setPosition(room->designSpace().point(300, 650));
    harness.advance(2);  // both particle systems at their full count
    benchFramesWhileDragging(state, harness, 600, 150);
    state.counters["raised"] = 0;
    for (int i = 1; i <= quillamore::bathroom_tables::kBubbleCount; ++i)
        if (room->bubble(i)->getOpacity() == 255) state.counters["raised"] += 1;
}
BENCHMARK(BM_BathroomFrameBusiest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
