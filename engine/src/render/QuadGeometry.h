#pragma once
// Where a quad lands on a target and which part of its texture it shows, shared by the renderers
// so that they put every quad on the same pixels.

#include <engine/render/Renderer.h>
#include <engine/render/ViewMapping.h>

namespace engine {

// Corners in target pixels in the order top left, top right, bottom right, bottom left (node
// space, y up); indices 0 1 2, 0 2 3 make the quad's two triangles.
void cornersOf(const Rect& r, const AffineTransform& t, const ViewMapping& view, Vec2 (&out)[4]);

// Texture coordinates (0..1, origin top left) for the corners, same order. The region is given as
// it lies in the texture; a rotated region holds the upright picture turned 90 degrees clockwise.
// Kept inside the texture, so a frame reaching past its sheet (or a sheet that became the missing
// checker) shows its edge rather than whatever lies beyond.
void textureCoordsOf(const TexturedQuad& q, int textureW, int textureH, Vec2 (&out)[4]);

}  // namespace engine
