#pragma once
// What the rooms' benchmarks share: the harness over the generated art, a room built as the room
// selection builds it, caches emptied for a cold build, and one frame updated and drawn off-screen.

#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/render/SdlRenderer.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

namespace bench_support {

inline engine::Harness::Options roomBenchOptions() {
    engine::Harness::Options options;
    options.assetFolder = QUILLAMORE_BENCH_ASSETS;
    return options;
}

// The room's scene replaces the running one; its first frame runs.
template <class Room>
void buildRoom() {
    AISNavigation::presentView(Room::scene());
    engine::Director::getInstance()->tick(engine::Harness::kFrame);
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

}  // namespace bench_support
