#pragma once
// Moves the target's position: to a point, or by an offset. MoveBy adds its offset on top of
// whatever else moves the node meanwhile (two MoveBy in a Spawn add up); MoveTo ends on its point.

#include <engine/actions/ActionInterval.h>
#include <engine/base/Geometry.h>

namespace engine {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, Vec2 position);
    bool init(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

private:
    Vec2 end_;
    Vec2 start_;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

private:
    Vec2 delta_;
    Vec2 start_;     // moved along with any change made by others
    Vec2 previous_;  // where this action last put the node
};

}  // namespace engine
