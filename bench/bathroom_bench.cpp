// The bathroom's build with warm and with cold caches (its busiest frame is in scenes_bench).

#include "app/GameState.h"
#include "bathroom/bathroom.h"
#include "support/RoomBench.h"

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
BENCHMARK(BM_BathroomBuildWarm)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_BathroomBuildCold(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    char_selected = 2;
    benchColdBuild<bathroom>(state);
}
BENCHMARK(BM_BathroomBuildCold)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
