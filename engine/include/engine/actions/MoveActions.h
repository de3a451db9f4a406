#pragma once
// Moves the target's position: to a point, or by an offset. MoveBy adds its offset on top of
// whatever else moves the node meanwhile (two MoveBy in a Spawn add up); MoveTo ends on its point.

#include <engine/actions/TweenAction.h>
#include <engine/base/Geometry.h>

namespace engine {

class MoveTo final : public TweenAction {
public:
    static MoveTo* create(float duration, Vec2 position);
    bool init(float duration, Vec2 position) { return initTween(duration, Property::Position, position); }
    MoveTo* clone() const override;
};

class MoveBy final : public TweenAction {
public:
    static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta) { return initTween(duration, Property::Offset, delta); }
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
};

}  // namespace engine
