// One frame of a synthetic busy scene: 300 sprites each running a sequence of move, scale and fade,
// 4 particle systems of 100 particles, 50 one-item menus. Measures the scheduler, the actions, the
// particles and the walk of the scene, and counts heap allocations in steady frames.

#include <engine/base/AutoreleasePool.h>
#include <engine/base/Director.h>
#include <engine/render/Renderer.h>
#include <engine/services/Log.h>

#include "support/AllocationCount.h"
#include "support/BusyScene.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

using bench_support::buildBusyScene;

class BusyScene {
public:
    explicit BusyScene(int load) {
        setLogToStandardError(false);
        Director* director = Director::getInstance();
        director->setFrameSize(640, 960);
        director->setDesignResolutionSize(320, 480);
        director->setRenderer(&renderer_);
        director->runWithScene(buildBusyScene(load));
        // Let every particle system fill up and every sequence cycle once.
        for (int i = 0; i < 240; ++i) director->tick(kFrame);
    }
    ~BusyScene() { Director::destroyInstance(); }
    void frame() { Director::getInstance()->tick(kFrame); }

private:
    CountingRenderer renderer_;
};

void BM_BusyFrame(benchmark::State& state) {
    BusyScene scene(static_cast<int>(state.range(0)));
    std::size_t frames = 0;
    const std::size_t before = bench_support::allocationCount();
    for (auto _ : state) {
        scene.frame();
        ++frames;
    }
    const std::size_t after = bench_support::allocationCount();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(frames ? frames : 1));
}
BENCHMARK(BM_BusyFrame)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
