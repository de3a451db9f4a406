#pragma once
// The magenta/black checker shown in place of a picture that cannot be used, at the missing texture's
// size.

#include <engine/resources/Image.h>

namespace engine {

Image makeMissingPicture();

}  // namespace engine
