#pragma once
// Hops along a line: x moves linearly, y adds height * 4 * f * (1 - f) with f the fraction of the
// current hop, so each hop is a parabola peaking at height and the end position is exact. JumpBy,
// like MoveBy, adds up with other movement of the node.

#include <engine/actions/ActionInterval.h>
#include <engine/base/Geometry.h>

namespace engine {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    bool init(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

private:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    bool init(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpTo* clone() const override;

private:
    Vec2 end_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_;
};

// The hop offset shared by both jumps.
float jumpHeightAt(float t, float height, int jumps);

}  // namespace engine
