/*
 * Moves a node along a line while adding a series of parabolic hops to its y. JumpBy works from an
 * offset and lets other movement of the node add up with its own; JumpTo heads for a fixed point
 * and overwrites the position.
 */
#include <engine/actions/Lerp.h>

#include <engine/actions/JumpActions.h>
#include <engine/scene/Node.h>

#include <cmath>

namespace engine {

// Each hop is a parabola that peaks at height halfway through. With height 100 and 2 jumps, t =
// 0.25 gives hop 0.5 and 100 * 4 * 0.5 * 0.5 = 100; t = 1 gives hop 0, back on the line.
float jumpHeightAt(float t, float height, int jumps) {
    if (jumps <= 0) return 0;
    const double hop = std::fmod(static_cast<double>(t) * jumps, 1.0);
    return static_cast<float>(height * 4 * hop * (1 - hop));
}

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, Vec2 delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since the last update shifts the start too: pushed 10 to the right,
    // the whole remaining path moves 10 to the right.
    start_ = start_ + (target_->getPosition() - previous_);
    previous_ = start_ + delta_ * t;
    previous_.y += jumpHeightAt(t, height_, jumps_);
    target_->setPosition(previous_);
}

JumpBy* JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}

JumpBy* JumpBy::reverse() const {
    return create(duration_, Vec2(-delta_.x, -delta_.y), height_, jumps_);
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, Vec2 position, float height, int jumps) {
    end_ = position;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getPosition();
}

void JumpTo::update(float t) {
    if (!target_) return;
    Vec2 p = detail::lerp(start_, end_, t);
    p.y += jumpHeightAt(t, height_, jumps_);
    target_->setPosition(p);
}

JumpTo* JumpTo::clone() const {
    return create(duration_, end_, height_, jumps_);
}

}  // namespace engine
