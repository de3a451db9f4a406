/*
 * Computes the pixel corners of a quad and the matching texture coordinates. Both functions fill
 * their arrays in the same order, top left, top right, bottom right, bottom left, so equal indices
 * belong together.
 */
#include "QuadGeometry.h"

#include <utility>

namespace engine {

void cornersOf(const Rect& r, const AffineTransform& t, const ViewMapping& view, Vec2 (&out)[4]) {
    // The rectangle's y points up, so maxY is its top edge; the transform comes before the mapping
    // to pixels.
    out[0] = view.toPixels(t.apply(Vec2(r.minX(), r.maxY())));
    out[1] = view.toPixels(t.apply(Vec2(r.maxX(), r.maxY())));
    out[2] = view.toPixels(t.apply(Vec2(r.maxX(), r.minY())));
    out[3] = view.toPixels(t.apply(Vec2(r.minX(), r.minY())));
}

void textureCoordsOf(const TexturedQuad& q, int textureW, int textureH, Vec2 (&out)[4]) {
    const float left = textureUnit(q.texturePixels.minX(), textureW);
    const float right = textureUnit(q.texturePixels.maxX(), textureW);
    // Texture rows run downwards, so here minY is the top.
    const float top = textureUnit(q.texturePixels.minY(), textureH);
    const float bottom = textureUnit(q.texturePixels.maxY(), textureH);
    if (q.textureRotated) {
        // The upright top left went to the stored top right, and so on round the clock.
        out[0] = Vec2(right, top);
        out[1] = Vec2(right, bottom);
        out[2] = Vec2(left, bottom);
        out[3] = Vec2(left, top);
    } else {
        out[0] = Vec2(left, top);
        out[1] = Vec2(right, top);
        out[2] = Vec2(right, bottom);
        out[3] = Vec2(left, bottom);
    }
    // Flips mirror the upright picture.
    if (q.flipX) {
        // Swapping after the rotation is resolved makes flipX exchange left and right of the
        // upright picture, even when it is stored turned.
        std::swap(out[0], out[1]);
        std::swap(out[2], out[3]);
    }
    if (q.flipY) {
        std::swap(out[0], out[3]);
        std::swap(out[1], out[2]);
    }
}

}  // namespace engine
