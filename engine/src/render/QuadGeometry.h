#pragma once
// Where a quad or a mesh vertex lands on a target and which part of its texture it shows, shared by
// the renderers so that they put every quad and mesh on the same pixels.

#include <engine/render/Renderer.h>
#include <engine/render/ViewMapping.h>

#include <algorithm>

namespace engine {

// A texture coordinate (0..1) for a position in pixels along a side of size pixels. Kept inside the
// texture: SDL refuses a whole batch over one coordinate outside [0, 1].
inline float textureUnit(float pixels, int size) {
    return std::clamp(pixels / static_cast<float>(size), 0.0f, 1.0f);
}

// A mesh vertex as a renderer draws it: its point in target pixels and its texture coordinate.
struct MappedVertex {
    Vec2 pixel;
    Vec2 uv;
};

inline MappedVertex mapMeshVertex(const MeshVertex& v, const AffineTransform& nodeToWorld,
                                  const ViewMapping& view, int textureW, int textureH) {
    return {view.toPixels(nodeToWorld.apply(v.local)),
            Vec2(textureUnit(v.texturePixel.x, textureW), textureUnit(v.texturePixel.y, textureH))};
}

// Corners in target pixels in the order top left, top right, bottom right, bottom left (node
// space, y up); indices 0 1 2, 0 2 3 make the quad's two triangles.
void cornersOf(const Rect& r, const AffineTransform& t, const ViewMapping& view, Vec2 (&out)[4]);

// Texture coordinates (0..1, origin top left) for the corners, same order. The region is given as
// it lies in the texture; a rotated region holds the upright picture turned 90 degrees clockwise.
// Kept inside the texture, so a frame reaching past its sheet (or a sheet that became the missing
// checker) shows its edge rather than whatever lies beyond.
void textureCoordsOf(const TexturedQuad& q, int textureW, int textureH, Vec2 (&out)[4]);

}  // namespace engine
