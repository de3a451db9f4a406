// One frame of each real scene, built by the game's own scene builders over the generated art:
// its update alone, and its update plus its draw off-screen at 640 x 960, with the heap allocations
// counted: per frame on average, and the share of frames that allocate at all. Each scene is one row of the
// table below: how to reach it, and what a finger does in every frame.

#include "app/GameState.h"
#include "app/RendererInit.h"
#include "bedroom/badroomview.h"
#include "menu/CharSelectionScreen.h"
#include "menu/levelscreen.h"
#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/render/SdlRenderer.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include "support/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

using namespace engine;

struct SceneRow {
    const char* name;
    // Shows the scene and lets it settle.
    std::function<void(Harness&)> reach;
    // What happens in frame `frame` before its tick (a finger's move, say); may be empty.
    std::function<void(Harness&, int frame)> input;
};

void show(Harness& harness, Scene* (*make)(), float settle) {
    AISNavigation::presentView(make());
    harness.advance(settle);
}

const SceneRow kScenes[] = {
    {"MainMenu",
     [](Harness& harness) {
         Director::destroyInstance();  // the game sets up its own view, as at start-up
         quillamore::rendererInit(640, 960);
         harness.advance(3.0f);
     },
     {}},
    {"CarouselTurning",
     [](Harness& harness) { show(harness, &quillamore::CharSelectionScreen::scene, 2.0f); },
     // A swipe on the front animal every 40 frames keeps it turning (a turn lasts 36 frames).
     [](Harness& harness, int frame) {
         switch (frame % 40) {
             case 0:
                 harness.touchDown(418, 500);
                 break;
             case 1:
                 harness.touchMove(300, 500);
                 break;
             case 2:
                 harness.touchUp(300, 500);
                 break;
         }
     }},
    {"RoomSelection", [](Harness& harness) { show(harness, &quillamore::levelscreen::scene, 2.0f); }, {}},
    {"BedroomMidDrag",
     [](Harness& harness) {
         char_selected = 1;
         show(harness, &quillamore::badroomview::scene, 1.5f);
         // The comb held over the room's left edge, away from every hair: all the dirt stays.
         harness.touchDown(120, 200);
         harness.step();
     },
     [](Harness& harness, int frame) { harness.touchMove(60, frame % 2 ? 600 : 601); }},
};

void runScene(benchmark::State& state, const SceneRow& row, bool draw) {
    Harness::Options options;
    options.assetFolder = QUILLAMORE_BENCH_ASSETS;
    options.recordEvents = false;
    Harness harness(options);
    row.reach(harness);
    std::unique_ptr<SdlRenderer> renderer = draw ? SdlRenderer::createOffscreen(640, 960) : nullptr;
    Director* director = Director::getInstance();
    int frame = 0;
    const auto oneFrame = [&] {
        if (row.input) row.input(harness, frame);
        director->tick(Harness::kFrame);
        if (renderer) {
            renderer->beginFrame(Color4B{0, 0, 0, 255});
            director->drawScene(*renderer);
            renderer->endFrame();
        }
        ++frame;
    };
    for (int i = 0; i < 120; ++i) oneFrame();  // steady: caches warm, buffers grown
    const std::size_t before = bench_support::allocationCount();
    for (auto _ : state) oneFrame();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench_support::allocationCount() - before) /
                           static_cast<double>(state.iterations()));
    quillamore::resetApplicationForTests();
}

const int kRegistered = [] {
    for (const SceneRow& row : kScenes)
        for (bool draw : {false, true})
            benchmark::RegisterBenchmark(
                (std::string("BM_Scene/") + row.name + (draw ? "/UpdateAndDraw" : "/Update")).c_str(),
                [&row, draw](benchmark::State& state) { runScene(state, row, draw); })
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(5)
                ->DisplayAggregatesOnly(true);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
