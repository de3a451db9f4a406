// The bedroom: its build with warm and with cold caches, and one frame (update and draw off-screen at
// 640 x 960) while the comb is dragged with every piece of dirt still on the animal.

#include "app/GameState.h"
#include "bedroom/badroomview.h"
#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/render/SdlRenderer.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;

Harness::Options benchOptions() {
    Harness::Options options;
    options.assetFolder = QUILLAMORE_BENCH_ASSETS;
    return options;
}

void buildRoom() {
    AISNavigation::presentView(quillamore::badroomview::scene());
    Director::getInstance()->tick(Harness::kFrame);
}

void BM_BedroomBuildWarm(benchmark::State& state) {
    Harness harness(benchOptions());
    char_selected = 1;
    buildRoom();
    for (auto _ : state) buildRoom();
}
BENCHMARK(BM_BedroomBuildWarm)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_BedroomBuildCold(benchmark::State& state) {
    Harness harness(benchOptions());
    char_selected = 1;
    Director* director = Director::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        // Nothing left in the caches: every picture and frame list is read again.
        director->replaceScene(Scene::create());
        director->tick(Harness::kFrame);
        director->spriteFrameCache().removeSpriteFrames();
        director->textureCache().removeAllTextures();
        state.ResumeTiming();
        buildRoom();
    }
}
BENCHMARK(BM_BedroomBuildCold)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_BedroomFrameMidDrag(benchmark::State& state) {
    Harness harness(benchOptions());
    char_selected = 1;
    buildRoom();
    harness.advance(1.5f);
    // The comb held over the room's left edge, away from every hair.
    harness.touchDown(120, 200);
    harness.step();
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(640, 960);
    Director* director = Director::getInstance();
    float y = 600;
    for (auto _ : state) {
        y = y == 600 ? 601 : 600;
        harness.touchMove(60, y);
        director->tick(Harness::kFrame);
        renderer->beginFrame(Color4B{0, 0, 0, 255});
        director->drawScene(*renderer);
        renderer->endFrame();
    }
    harness.touchUp(60, y);
}
BENCHMARK(BM_BedroomFrameMidDrag)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
