#include "MissingPicture.h"

#include <engine/resources/Texture2D.h>

#include <SDL.h>

#include <cstdint>

namespace engine {

namespace {
constexpr int kSquare = 8;
}

SurfacePtr makeMissingPicture() {
    constexpr int width = Texture2D::kMissingSize, height = Texture2D::kMissingSize;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return surface;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const bool magenta = ((x / kSquare) + (y / kSquare)) % 2 == 0;
            std::uint8_t* px = row + x * 4;
            px[0] = magenta ? 255 : 0;
            px[1] = 0;
            px[2] = magenta ? 255 : 0;
            px[3] = 255;
        }
    }
    return surface;
}

}  // namespace engine
