// The bathroom: its build with warm and with cold caches, and one frame (update and draw off-screen at
// 640 x 960) of its busiest scene: all 50 bubbles raised, the shower running under the finger and the
// dryer's air blowing over the animal.

#include "app/GameState.h"
#include "bathroom/bathroom.h"
#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/render/SdlRenderer.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;
using quillamore::bathroom;

Harness::Options benchOptions() {
    Harness::Options options;
    options.assetFolder = QUILLAMORE_BENCH_ASSETS;
    return options;
}

bathroom* buildRoom() {
    AISNavigation::presentView(bathroom::scene());
    Director::getInstance()->tick(Harness::kFrame);
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
        if (auto* room = dynamic_cast<bathroom*>(child)) return room;
    return nullptr;
}

void BM_BathroomBuildWarm(benchmark::State& state) {
    Harness harness(benchOptions());
    char_selected = 2;
    buildRoom();
    for (auto _ : state) buildRoom();
}
BENCHMARK(BM_BathroomBuildWarm)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BathroomBuildCold(benchmark::State& state) {
    Harness harness(benchOptions());
    char_selected = 2;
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
BENCHMARK(BM_BathroomBuildCold)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BathroomFrameBusiest(benchmark::State& state) {
    Harness harness(benchOptions());
    char_selected = 2;
    bathroom* room = buildRoom();
    harness.advance(1.5f);
    for (int i = 1; i <= quillamore::bathroom_tables::kBubbleCount; ++i) room->bubble(i)->setOpacity(255);
    // The shower held low on the right, where its water falls on no bubble, so the foam stays up.
    harness.touchDown(125, 640);
    harness.step();
    harness.touchMove(600, 150);
    harness.step();
    room->dryerAir()->setPosition(room->designSpace().point(300, 650));
    harness.advance(2);  // both particle systems at their full count
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(640, 960);
    Director* director = Director::getInstance();
    float y = 150;
    for (auto _ : state) {
        y = y == 150 ? 151 : 150;
        harness.touchMove(600, y);
        director->tick(Harness::kFrame);
        renderer->beginFrame(Color4B{0, 0, 0, 255});
        director->drawScene(*renderer);
        renderer->endFrame();
    }
    state.counters["raised"] = 0;
    for (int i = 1; i <= quillamore::bathroom_tables::kBubbleCount; ++i)
        if (room->bubble(i)->getOpacity() == 255) state.counters["raised"] += 1;
    harness.touchUp(600, y);
}
BENCHMARK(BM_BathroomFrameBusiest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
