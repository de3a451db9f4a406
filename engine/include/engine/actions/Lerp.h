#pragma once
// Interpolation that lands exactly on both ends: t = 0 gives a, t = 1 gives b.

#include <engine/base/Geometry.h>

namespace engine::detail {

inline float lerp(float a, float b, float t) {
    return a * (1 - t) + b * t;
}
inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

}  // namespace engine::detail
