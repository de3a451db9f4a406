/*
 * Moves a node to a fixed point or by an offset, taking the start position in startWithTarget and
 * writing a new one on each update. Only the relative move combines with other changes to the
 * position.
 */
#include "Lerp.h"

#include <engine/actions/MoveActions.h>
#include <engine/scene/Node.h>

namespace engine {

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, Vec2 position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_) target_->setPosition(detail::lerp(start_, end_, t));
}

MoveTo* MoveTo::clone() const {
    return create(duration_, end_);
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = previous_ = target->getPosition();
}

// If this action last wrote x = 50 and another has since moved the node to 60, start_ shifts by 10
// and the rest of the path shifts with it. Two relative moves on one node therefore add up.
void MoveBy::update(float t) {
    if (!target_) return;
    // Untouched by others the difference is exactly zero, so the end stays exact.
    start_ = start_ + (target_->getPosition() - previous_);
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}

MoveBy* MoveBy::reverse() const {
    // Needs no start position, so it works before the action has ever run.
    return create(duration_, Vec2(-delta_.x, -delta_.y));
}

}  // namespace engine
