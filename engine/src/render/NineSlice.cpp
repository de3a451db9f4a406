#include <engine/render/NineSlice.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Cuts {
    float source[4];       // picture coordinates of the three bands' edges
    float destination[4];  // box coordinates of the same edges
};

// One axis: corner bands of a third of the picture, kept at size while the box has room.
Cuts cut(float picture, float box) {
    const float corner = std::floor(picture / 3);
    const float kept = box >= 2 * corner ? corner : box / 2;
    return {{0, corner, picture - corner, picture}, {0, kept, box - kept, box}};
}

}  // namespace

std::array<NineSlicePiece, 9> nineSlice(Size picture, Size box) {
    const Cuts across = cut(picture.width, box.width);
    const Cuts down = cut(picture.height, box.height);
    std::array<NineSlicePiece, 9> pieces;
    for (int row = 0; row < 3; ++row) {
        // Picture rows run from the top; box rows from the bottom.
        const float srcY = down.source[row], srcH = down.source[row + 1] - srcY;
        const float dstTop = box.height - down.destination[row];
        const float dstH = down.destination[row + 1] - down.destination[row];
        for (int col = 0; col < 3; ++col) {
            const float srcX = across.source[col], srcW = across.source[col + 1] - srcX;
            const float dstX = across.destination[col], dstW = across.destination[col + 1] - dstX;
            pieces[static_cast<std::size_t>(row * 3 + col)] = {Rect(srcX, srcY, srcW, srcH),
                                                               Rect(dstX, dstTop - dstH, dstW, dstH)};
        }
    }
    return pieces;
}

}  // namespace engine
