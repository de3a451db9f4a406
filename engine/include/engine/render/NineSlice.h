#pragma once
// Stretching a picture over a box without distorting its border: the picture is cut in thirds each
// way; the corners keep their pixel size (shrunk evenly when the box is smaller than two corners),
// the edges stretch along their length and the centre both ways.

#include <engine/base/Geometry.h>

#include <array>

namespace engine {

struct NineSlicePiece {
    Rect source;       // in the picture's pixels, origin top left
    Rect destination;  // in the box, origin bottom left; may be empty
};

// Pieces row by row from the top: top left, top, top right, left, centre, right, bottom left, …
std::array<NineSlicePiece, 9> nineSlice(Size picture, Size box);

}  // namespace engine
