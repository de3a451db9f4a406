#include "SurfaceRenderer.h"

#include <engine/base/Director.h>
#include <engine/render/GlRenderer.h>

#include <memory>

namespace quillamore::jni {
namespace {

constexpr engine::Color4B kClear{0, 0, 0, 255};

// Never destroyed: GL objects cannot be deleted once the host's context is gone at exit.
std::unique_ptr<engine::GlRenderer>& surfaceRenderer() {
    static auto& renderer = *new std::unique_ptr<engine::GlRenderer>;
    return renderer;
}

}  // namespace

void attachSurface(int width, int height) {
    std::unique_ptr<engine::GlRenderer>& renderer = surfaceRenderer();
    if (!renderer) {
        renderer = engine::GlRenderer::create(width, height);
        return;
    }
    renderer->contextReplaced();
    renderer->resize(width, height);
}

void drawFrame() {
    engine::GlRenderer* renderer = surfaceRenderer().get();
    if (!renderer) return;
    renderer->beginFrame(kClear);
    engine::Director::getInstance()->drawScene(*renderer);
    renderer->endFrame();
}

}  // namespace quillamore::jni
