#pragma once
// What the rooms' benchmarks share: a headless run over the generated placeholder art, a room built
// as the room selection builds it and shown for one frame, its build timed with warm and with cold
// caches, and frames updated and drawn off-screen.

#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/render/SdlRenderer.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace bench_support {

inline engine::Harness::Options roomBenchOptions() {
    engine::Harness::Options options;
    options.assetFolder = QUILLAMORE_BENCH_ASSETS;
    options.recordEvents = false;
    return options;
}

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

inline void updateAndDraw(engine::SdlRenderer& renderer) {
    engine::Director* director = engine::Director::getInstance();
    director->tick(engine::Harness::kFrame);
    renderer.beginFrame(engine::Color4B{0, 0, 0, 255});
    director->drawScene(renderer);
    renderer.endFrame();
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

// One frame an iteration (the finger's move, the update, the drawing off-screen at 640 x 960) while the
// finger already down at (x, y) in design space wiggles between y and y + 1; it lifts at the end.
inline void benchFramesWhileDragging(benchmark::State& state, engine::Harness& harness, float x, float y) {
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::createOffscreen(640, 960);
    float at = y;
    for (auto _ : state) {
        at = at == y ? y + 1 : y;
        harness.touchMove(x, at);
        updateAndDraw(*renderer);
    }
    harness.touchUp(x, at);
}

}  // namespace bench_support
