#pragma once
// The magenta/black checker shown in place of a picture that cannot be used, at the missing texture's
// size.

#include <engine/resources/SurfacePtr.h>

namespace engine {

SurfacePtr makeMissingPicture();

}  // namespace engine
