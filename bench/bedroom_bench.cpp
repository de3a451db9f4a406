// The bedroom's build with warm and with cold caches (its frames are in scenes_bench).

#include "app/GameState.h"
#include "bedroom/badroomview.h"
#include "support/RoomBench.h"

#include <benchmark/benchmark.h>

namespace {

const int kBuilds =
    bench_support::registerBuildBenchmarks<quillamore::badroomview>("Bedroom", [] { char_selected = 1; });

}  // namespace

BENCHMARK_MAIN();
