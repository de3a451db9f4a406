/*
 * Works out vector lengths, rectangle overlaps and affine transforms; rectangles are transformed
 * through the point version of apply.
 */
#include <engine/base/Geometry.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Vec2::length() const {
    return std::hypot(x, y);
}

bool Rect::intersectsRect(const Rect& r) const {
    // The comparisons are strict, so rectangles that share just an edge or a corner count as
    // intersecting.
    return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
}

AffineTransform AffineTransform::rotation(float degrees) {
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    // Clockwise with y up: (x, y) -> (x cos + y sin, -x sin + y cos).
    return {c, -s, s, c, 0, 0};
}

Rect AffineTransform::apply(const Rect& r) const {
    // A turned rectangle is no longer upright, so the result is the box around all four mapped
    // corners: a 2 by 1 rectangle turned 90 degrees comes out 1 by 2.
    const Vec2 corners[4] = {apply(Vec2(r.minX(), r.minY())), apply(Vec2(r.maxX(), r.minY())),
                             apply(Vec2(r.minX(), r.maxY())), apply(Vec2(r.maxX(), r.maxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverted() const {
    const float det = a * d - b * c;
    // A zero determinant has no inverse, so the caller gets a default-constructed transform
    // instead of a division by zero.
    if (det == 0) return {};
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine
