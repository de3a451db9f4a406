#pragma once
// Where the brush is stamped for one finger move: about one point apart along the segment, from
// next to the previous point up to the current one, so a stroke has no gaps at any finger speed.

#include <engine/base/Geometry.h>

#include <vector>

namespace quillamore {

// For n from the integer part of the distance d down to 0: current + (previous - current) * n / d.
// A move of length 0 stamps nothing.
std::vector<engine::Vec2> brushStamps(engine::Vec2 current, engine::Vec2 previous);
// The same into stamps (emptied first), so a screen that draws at every move can keep one buffer.
void brushStamps(engine::Vec2 current, engine::Vec2 previous, std::vector<engine::Vec2>& stamps);

}  // namespace quillamore
