#pragma once
// The text service a platform starts with, before anything installs another: the desktop's fonts, or
// on a device one that draws nothing until the host's services object is handed over.

#include <engine/services/TextRasterizer.h>

#include <memory>

namespace engine {

std::unique_ptr<TextRasterizer> makePlatformTextRasterizer();

}  // namespace engine
