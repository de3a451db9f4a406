#include "MissingPicture.h"

#include <engine/resources/Texture2D.h>

namespace engine {

namespace {
constexpr int kSquare = 8;
constexpr Color4B kMagenta{255, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
}  // namespace

#include <engine/resources/Texture2D.h>

}

}  // namespace engine
