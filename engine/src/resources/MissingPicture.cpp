/*
 * Paints a checker of 8-pixel squares, coloured by whether column plus row is even: pixel (0,0) is
 * magenta, (8,0) black and (8,8) magenta again.
 */
#include "MissingPicture.h"

#include <engine/resources/Texture2D.h>

namespace engine {

namespace {
constexpr int kSquare = 8;
constexpr Color4B kMagenta{255, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
}  // namespace

Image makeMissingPicture() {
    Image picture = Image::uninitialized(Texture2D::kMissingSize, Texture2D::kMissingSize);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, ((x / kSquare) + (y / kSquare)) % 2 == 0 ? kMagenta : kBlack);
    return picture;
}

}  // namespace engine
