// Start-up to the first drawn frame, inside the process: renderer initialisation (the application,
// the main menu built), the first frame's tick and its drawing off-screen at 640 x 960, every picture
// decoded for the first time. What the process adds (loading the shared libraries, the services,
// leaving) is measured around the runner: scripts/bench prints it.

#include "app/RendererInit.h"

#include <engine/base/Director.h>
#include <engine/render/SdlRenderer.h>
#include <engine/testing/Harness.h>

#include "support/FrameBench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;

void BM_StartUpToFirstDrawnFrame(benchmark::State& state) {
    const Harness::Options options = bench_support::benchHarnessOptions();
    for (auto _ : state) {
        state.PauseTiming();
        auto harness = std::make_unique<Harness>(options);
        state.ResumeTiming();
        Director::destroyInstance();  // a fresh process: the game sets up its own view
        quillamore::rendererInit(640, 960);
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(640, 960);
        Director::getInstance()->tick(Harness::kFrame);
        bench_support::drawFrame(*renderer);
        state.PauseTiming();
        renderer.reset();
        quillamore::resetApplicationForTests();
        harness.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstDrawnFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
