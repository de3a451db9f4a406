#pragma once
// The magenta/black checker shown in place of a picture that cannot be used.

#include <engine/resources/Image.h>

namespace engine {

Image makeMissingPicture(int width, int height);

}  // namespace engine
