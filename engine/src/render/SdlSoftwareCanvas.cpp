/*
 * Makes the software canvas an off-screen SdlRenderer, or null when that cannot be created.
 */
#include "render/SoftwareCanvas.h"

#include <engine/render/SdlRenderer.h>

namespace engine {

std::unique_ptr<FrameRenderer> makeSoftwareCanvas(int widthPx, int heightPx) {
    return SdlRenderer::createCanvas(widthPx, heightPx);
}

}  // namespace engine
