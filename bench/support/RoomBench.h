#pragma once
// What the rooms' benchmarks share: a headless run over the generated placeholder art, a room built
// as the room selection builds it and shown for one frame, its build timed with warm and with cold
// caches, and frames updated and drawn off-screen.

#include "FrameBench.h"
#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/render/FrameRenderer.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <benchmark/benchmark.h>

#include <string>

namespace bench_support {

// The room shown after its first frame.
template <class Room>
Room* buildRoom() {
    engine::Director* director = engine::Director::getInstance();
    AISNavigation::presentView(Room::scene());
    director->tick(engine::Harness::kFrame);
    for (engine::Node* child : director->getRunningScene()->getChildren())
        if (auto* room = dynamic_cast<Room*>(child)) return room;
    return nullptr;
}

// Nothing left in the caches: the next build reads every picture and frame list again.
inline void emptyTheCaches() {
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(engine::Scene::create());
    director->tick(engine::Harness::kFrame);
    director->spriteFrameCache().removeSpriteFrames();
    director->textureCache().removeAllTextures();
}

inline void updateAndDraw(engine::FrameRenderer& renderer) {
    engine::Director::getInstance()->tick(engine::Harness::kFrame);
    drawFrame(renderer);
}

// Builds again and again with the caches holding what the last build loaded.
template <class Room>
void benchWarmBuild(benchmark::State& state) {
    buildRoom<Room>();
    for (auto _ : state) buildRoom<Room>();
}

// Builds with nothing left in the caches.
template <class Room>
void benchColdBuild(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        emptyTheCaches();
        state.ResumeTiming();
        buildRoom<Room>();
    }
}

// BM_<name>BuildWarm and BM_<name>BuildCold for the room; prepare sets what the build reads.
template <class Room>
int registerBuildBenchmarks(const char* name, void (*prepare)()) {
    for (bool cold : {false, true})
        benchmark::RegisterBenchmark((std::string("BM_") + name + (cold ? "BuildCold" : "BuildWarm")).c_str(),
                                     [prepare, cold](benchmark::State& state) {
                                         engine::Harness harness(benchHarnessOptions());
                                         prepare();
                                         if (cold)
                                             benchColdBuild<Room>(state);
                                         else
                                             benchWarmBuild<Room>(state);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5)
            ->DisplayAggregatesOnly(true);
    return 0;
}

}  // namespace bench_support
