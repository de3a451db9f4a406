#pragma once
// What the rooms' benchmarks share: a headless run over the generated placeholder art, a room built
// and shown for one frame, and the room's build timed with warm and with cold caches.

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

// Builds again and again with the caches holding what the last build loaded.
template <class Room>
void benchWarmBuild(benchmark::State& state) {
    buildRoom<Room>();
    for (auto _ : state) buildRoom<Room>();
}

// Builds with nothing left in the caches: every picture and frame list is read again.
template <class Room>
void benchColdBuild(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        director->replaceScene(engine::Scene::create());
        director->tick(engine::Harness::kFrame);
        director->spriteFrameCache().removeSpriteFrames();
        director->textureCache().removeAllTextures();
        state.ResumeTiming();
        buildRoom<Room>();
    }
}

// One frame an iteration (the finger's move, the update, the drawing off-screen at 640 x 960) while the
// finger already down at (x, y) in design space wiggles between y and y + 1; it lifts at the end.
inline void benchFramesWhileDragging(benchmark::State& state, engine::Harness& harness, float x, float y) {
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::createOffscreen(640, 960);
    engine::Director* director = engine::Director::getInstance();
    float at = y;
    for (auto _ : state) {
        at = at == y ? y + 1 : y;
        harness.touchMove(x, at);
        director->tick(engine::Harness::kFrame);
        renderer->beginFrame(engine::Color4B{0, 0, 0, 255});
        director->drawScene(*renderer);
        renderer->endFrame();
    }
    harness.touchUp(x, at);
}

}  // namespace bench_support
