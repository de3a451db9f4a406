#pragma once
// The magenta/black checker shown in place of a picture that cannot be used.

#include <engine/resources/SurfacePtr.h>

namespace engine {

SurfacePtr makeMissingPicture(int width, int height);

}  // namespace engine
