// The bathroom's build with warm and with cold caches (its busiest frame is in scenes_bench).

#include "app/GameState.h"
#include "bathroom/bathroom.h"
#include "support/RoomBench.h"

#include <benchmark/benchmark.h>

namespace {

const int kBuilds =
    bench_support::registerBuildBenchmarks<quillamore::bathroom>("Bathroom", [] { char_selected = 2; });

}  // namespace

BENCHMARK_MAIN();
