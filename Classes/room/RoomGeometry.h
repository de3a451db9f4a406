#pragma once
// The geometry every room's hit tests share: reach rectangles placed around the finger in design
// units, the window position of a mark hung on the animal's body, and boxes compared in window points.

#include "screen/DesignSpace.h"

#include <engine/base/Geometry.h>

namespace engine {
class Node;
}

namespace quillamore {

// A rectangle relative to the touch point: lower-left corner offset and size, in design units.
struct Reach {
    float dx, dy, width, height;
};

// The reach placed at the touch point, in window points. A point on its border counts as inside.
engine::Rect reachAround(engine::Vec2 touch, Reach reach, const DesignSpace& space);

// Where a node's position lies in window points (its parent's coordinates converted).
engine::Vec2 windowPosition(const engine::Node* node);

// The node's bounding box in window points.
engine::Rect windowBox(const engine::Node* node);
bool boxesMeet(const engine::Node* a, const engine::Node* b);

// Whether a mark still sits where it was put at build (within tolerance on each axis, inclusive):
// cleaned marks lie far away.
bool stillAtStart(engine::Vec2 position, engine::Vec2 start, float tolerance = 10);

}  // namespace quillamore
