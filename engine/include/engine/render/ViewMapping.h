#pragma once
// How points (origin bottom left) land on a target's pixels (origin top left): a uniform scale, the
// pixel position of the point origin measured from the bottom left, and the target height for the
// flip of y.

#include <engine/base/Geometry.h>

namespace engine {

class Director;

struct ViewMapping {
    float scale = 1;
    Vec2 offset;
    float heightPx = 0;

    Vec2 toPixels(Vec2 point) const {
        return {point.x * scale + offset.x, heightPx - (point.y * scale + offset.y)};
    }

    // One point is one pixel: render textures and targets without a view.
    static ViewMapping pointsAsPixels(float heightPx) { return {1, Vec2(), heightPx}; }
    // The director's design-to-frame fit; points as pixels over heightPx when it has no view yet.
    static ViewMapping fromDirector(const Director* director, float heightPx);

    constexpr bool operator==(const ViewMapping&) const = default;
};

}  // namespace engine
