/*
 * Keeps what renderers share: the one that acts as canvas source, the view and number of each
 * frame, and saving a frame as PNG. A renderer stays the source until another takes its place or
 * it is destroyed, and a static fallback answers while there is none.
 */
#include <engine/base/Director.h>
#include <engine/render/FrameRenderer.h>
#include <engine/services/Log.h>

#include <engine/resources/PngFile.h>

#include "render/SoftwareCanvas.h"

#include <algorithm>

namespace engine {

namespace {
Renderer* gCanvasSource = nullptr;
// Every software canvas is of one family: they all hold their pictures as pixels.
constexpr char kSoftwareFamily = 0;
}  // namespace

// Only the current source clears the pointer, so destroying an older renderer leaves a newer
// source in place.
Renderer::~Renderer() {
    if (gCanvasSource == this) gCanvasSource = nullptr;
}

std::unique_ptr<FrameRenderer> Renderer::makeCanvas(int widthPx, int heightPx) {
    return makeSoftwareCanvas(widthPx, heightPx);
}

const void* Renderer::canvasFamily() const {
    return &kSoftwareFamily;
}

Renderer& Renderer::canvasSource() {
    static CountingRenderer software;
    return gCanvasSource ? *gCanvasSource : software;
}

void Renderer::becomeCanvasSource() {
    gCanvasSource = this;
}

void FrameRenderer::takeView() {
    view_ = fixedView_
                ? *fixedView_
                : ViewMapping::fromDirector(Director::getInstanceIfExists(), static_cast<float>(heightPx()));
}

// The result grows on each call even when the director is absent or its count stands still: after
// 7, a count of 7 gives 8 and a count of 12 gives 12.
std::uint64_t FrameRenderer::frameNumberAfter(std::uint64_t previous) {
    const Director* director = Director::getInstanceIfExists();
    const std::uint64_t engineFrames = director ? director->getFrameCount() : 0;
    return std::max(previous + 1, engineFrames);
}

bool FrameRenderer::saveFrame(const std::string& pngPath) {
    const Image frame = readFrame();
    std::string error;
    if (!savePngFile(frame, pngPath, error)) {
        log("cannot save the frame to \"%s\": %s", pngPath.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
