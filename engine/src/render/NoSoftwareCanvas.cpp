/*
 * Provides a canvas factory that creates nothing, so callers must handle null.
 */
#include "render/SoftwareCanvas.h"

namespace engine {

std::unique_ptr<FrameRenderer> makeSoftwareCanvas(int, int) {
    return nullptr;
}

}  // namespace engine
