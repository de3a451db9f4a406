/*
 * Turns design-unit reaches and node positions into window points, so that hit tests compare
 * everything in one coordinate space.
 */
#include "room/RoomGeometry.h"

#include <engine/scene/Node.h>

#include <cmath>

namespace quillamore {

// With scaleX 0.5 and a touch at x 100, a reach of dx -20 and width 40 spans x 90 to 110.
engine::Rect reachAround(engine::Vec2 touch, Reach reach, const DesignSpace& space) {
    return engine::Rect(touch.x + reach.dx * space.scaleX, touch.y + reach.dy * space.scaleY,
                        reach.width * space.scaleX, reach.height * space.scaleY);
}

engine::Vec2 windowPosition(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

engine::Rect windowBox(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->nodeToWorldTransform().apply(node->boundingBox()) : node->boundingBox();
}

bool boxesMeet(const engine::Node* a, const engine::Node* b) {
    return windowBox(a).intersectsRect(windowBox(b));
}

// Each axis is checked alone: with tolerance 10, an offset of (10, 10) still counts and (11, 0)
// does not.
bool stillAtStart(engine::Vec2 position, engine::Vec2 start, float tolerance) {
    return std::fabs(position.x - start.x) <= tolerance && std::fabs(position.y - start.y) <= tolerance;
}

}  // namespace quillamore
