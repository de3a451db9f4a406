#include "FrameOutput.h"

#include <engine/base/Director.h>
#include <engine/render/SdlRenderer.h>
#include <engine/resources/PngFile.h>

#include <SDL.h>

namespace quillamore::runner {
namespace {
constexpr engine::Color4B kClear{0, 0, 0, 255};
}

FrameOutput::FrameOutput(std::unique_ptr<engine::SdlRenderer> renderer) : renderer_(std::move(renderer)) {}
FrameOutput::~FrameOutput() = default;

std::unique_ptr<FrameOutput> FrameOutput::createOffscreen(int widthPx, int heightPx, std::string& error) {
    auto renderer = engine::SdlRenderer::createOffscreen(widthPx, heightPx);
    if (!renderer) {
        error = std::string("cannot make an off-screen renderer: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<FrameOutput>(new FrameOutput(std::move(renderer)));
}

std::unique_ptr<FrameOutput> FrameOutput::createForWindow(SDL_Window* window, std::string& error) {
    auto renderer = engine::SdlRenderer::createForWindow(window);
    if (!renderer) {
        error = std::string("cannot make a window renderer: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<FrameOutput>(new FrameOutput(std::move(renderer)));
}

void FrameOutput::present() {
    renderer_->beginFrame(kClear);
    engine::Director::getInstance()->drawScene(*renderer_);
    renderer_->endFrame();
}

bool FrameOutput::shot(const std::string& path, std::string& error) {
    renderer_->beginFrame(kClear);
    engine::Director::getInstance()->drawScene(*renderer_);
    // A window's frame must be read before it is presented.
    const engine::SurfacePtr frame = renderer_->readFrame();
    std::string reason = frame ? "" : SDL_GetError();
    const bool saved = frame && engine::savePngFile(frame.get(), path, reason);
    renderer_->endFrame();
    if (!saved) error = "cannot write " + path + ": " + reason;
    return saved;
}

}  // namespace quillamore::runner
