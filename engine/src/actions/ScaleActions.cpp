/*
 * Scales a node on both axes, to given values or by given factors, from the scale read in
 * startWithTarget. Both versions interpolate from that stored start, so a scale set by others
 * during the run is overwritten on the next update.
 */
#include "Lerp.h"

#include <engine/actions/ScaleActions.h>
#include <engine/scene/Node.h>

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return createAutoreleased<ScaleTo>(duration, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_) target_->setScale(detail::lerp(startX_, endX_, t), detail::lerp(startY_, endY_, t));
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return createAutoreleased<ScaleBy>(duration, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleBy>(duration, scaleX, scaleY);
}

bool ScaleBy::init(float duration, float scaleX, float scaleY) {
    byX_ = scaleX;
    byY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float t) {
    if (!target_) return;
    // The factor applies to the starting scale: from 2 with a factor of 3 the scale ends at 6 and
    // is 4 halfway. The change is linear in time.
    target_->setScale(detail::lerp(startX_, startX_ * byX_, t), detail::lerp(startY_, startY_ * byY_, t));
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, byX_, byY_);
}

ScaleBy* ScaleBy::reverse() const {
    // A factor of 0 has no inverse, so there is no reverse action even if the other axis could be
    // undone. Callers have to handle null, as Sequence and Spawn do.
    if (byX_ == 0 || byY_ == 0) return nullptr;
    return create(duration_, 1 / byX_, 1 / byY_);
}

}  // namespace engine
