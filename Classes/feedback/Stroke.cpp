/*
 * Walks the segment from its far end to the current point and collects the stamp positions; the
 * returning overload delegates to the one that refills a caller's buffer.
 */
#include "feedback/Stroke.h"

#include <cmath>

namespace quillamore {

std::vector<engine::Vec2> brushStamps(engine::Vec2 current, engine::Vec2 previous) {
    std::vector<engine::Vec2> stamps;
    brushStamps(current, previous, stamps);
    return stamps;
}

void brushStamps(engine::Vec2 current, engine::Vec2 previous, std::vector<engine::Vec2>& stamps) {
    stamps.clear();
    const float dx = previous.x - current.x, dy = previous.y - current.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Written so that NaN fails it too; an infinite distance could not be converted to int.
    if (!(distance > 0) || !std::isfinite(distance)) return;
    const int steps = static_cast<int>(distance);
    stamps.reserve(static_cast<std::size_t>(steps) + 1);
    // A distance of 2.5 gives steps 2 and t 0.8, 0.4 and 0: three stamps, the last exactly on
    // current.
    for (int n = steps; n >= 0; --n) {
        const float t = static_cast<float>(n) / distance;
        stamps.emplace_back(current.x + dx * t, current.y + dy * t);
    }
}

}  // namespace quillamore
