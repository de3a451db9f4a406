// The bedroom's build with warm and with cold caches (its frames are in scenes_bench).

#include "app/GameState.h"
#include "bedroom/badroomview.h"
#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
