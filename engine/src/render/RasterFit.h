#pragma once
// What the software renderer may hand SDL's rasteriser, which works in 32-bit integers: it truncates
// each vertex to whole pixels and doubles it, and finds a pixel's texel from an edge weight times a
// texel coordinate, where the weight reaches eight times the triangle's area in pixels. A triangle
// large on the target that reaches far into a large texture overflows that product and reads far
// outside the texture (a crash); vertices far off the target overflow the edge weights, and a huge
// upright rectangle partly off the target makes SDL scale it whole into a scratch picture first.
// Anything outside those limits is cut here to the part that shows, and split evenly where still too
// large, drawing the same picture.

#include <engine/base/Geometry.h>

#include <array>
#include <vector>

namespace engine {

struct RasterVertex {
    Vec2 pixel;  // on the target
    Vec2 uv;     // in the texture, 0..1
};

// Corners round a quad: indices 0 1 2 and 0 2 3 make its two triangles.
using RasterQuad = std::array<RasterVertex, 4>;

struct RasterTarget {
    int width = 0;
    int height = 0;
    // The texture's size in pixels; 0 x 0 when nothing is sampled.
    int textureW = 0;
    int textureH = 0;
};

// How four corners lie on the target: an upright rectangle has rows across or down the screen.
enum class UprightRows { None, AcrossScreen, DownScreen };
UprightRows uprightRows(const std::array<Vec2, 4>& corners);

// Whether SDL draws the quad right as it is, sharing its corners between the two triangles. SDL
// copies such a quad as a rectangle when it is upright; every other quad goes down its triangle path.
bool quadFits(const RasterQuad& quad, const RasterTarget& target);
bool triangleFits(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                  const RasterTarget& target);

// Append triangles, three vertices each and meant to be drawn without shared corners, that draw the
// quad (or triangle) the way SDL would were it exact: the part on the target, split evenly until every
// piece fits. Nothing is appended when no part shows.
void fitQuad(const RasterQuad& quad, const RasterTarget& target, std::vector<RasterVertex>& out);
void fitTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                 const RasterTarget& target, std::vector<RasterVertex>& out);

}  // namespace engine
