#pragma once
// The canvas a render texture draws into when no screen renderer offers one of its own: software
// over SDL on the desktop; on a device every canvas comes from the GL renderer, so there is none.

#include <engine/render/FrameRenderer.h>

#include <memory>

namespace engine {

// Null when none can be made.
std::unique_ptr<FrameRenderer> makeSoftwareCanvas(int widthPx, int heightPx);

}  // namespace engine
