/*
 * Turns a node to an absolute angle or by a relative amount. Both read the node's rotation in
 * startWithTarget(), which therefore has to come before update(). The absolute turn overwrites the
 * rotation on each update, while the relative one keeps changes made by others in between.
 */
#include <engine/actions/Lerp.h>

#include <engine/actions/RotateActions.h>
#include <engine/scene/Node.h>

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getRotation();
}

void RotateTo::update(float t) {
    // Deliberately no folding of the difference into (-180, 180]: game code relies on full turns.
    if (target_) target_->setRotation(detail::lerp(start_, end_, t));
}

RotateTo* RotateTo::clone() const {
    return create(duration_, end_);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    delta_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = previous_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (!target_) return;
    // Moves the base by whatever others changed since the last update. From 10 by 90, t 0.5 writes
    // 55; if something then sets 60, start_ becomes 15 and t 1 ends at 105.
    start_ += target_->getRotation() - previous_;
    previous_ = start_ + delta_ * t;
    target_->setRotation(previous_);
}

RotateBy* RotateBy::clone() const {
    return create(duration_, delta_);
}

RotateBy* RotateBy::reverse() const {
    return create(duration_, -delta_);
}

}  // namespace engine
