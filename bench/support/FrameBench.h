#pragma once
// What the frame benchmarks share: a headless run over the generated placeholder art that records no
// events, and one frame of the running scene drawn through a renderer.

#include <engine/base/Director.h>
#include <engine/render/FrameRenderer.h>
#include <engine/testing/Harness.h>

namespace bench_support {

inline engine::Harness::Options benchHarnessOptions() {
    engine::Harness::Options options;
    options.assetFolder = QUILLAMORE_BENCH_ASSETS;
    options.recordEvents = false;
    return options;
}

inline void drawFrame(engine::FrameRenderer& renderer) {
    renderer.beginFrame(engine::Color4B{0, 0, 0, 255});
    engine::Director::getInstance()->drawScene(renderer);
    renderer.endFrame();
}

}  // namespace bench_support
