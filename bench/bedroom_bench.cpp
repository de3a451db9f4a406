// The bedroom's build with warm and with cold caches (its frames are in scenes_bench).

#include "app/GameState.h"
#include "bedroom/badroomview.h"
#include "support/RoomBench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;
using namespace bench_support;

void BM_BedroomBuildWarm(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    char_selected = 1;
    benchWarmBuild<quillamore::badroomview>(state);
}
BENCHMARK(BM_BedroomBuildWarm)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_BedroomBuildCold(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    char_selected = 1;
    benchColdBuild<quillamore::badroomview>(state);
}
BENCHMARK(BM_BedroomBuildCold)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
