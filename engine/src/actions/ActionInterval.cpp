/*
 * Turns frame times into progress up to 1 for actions that have a duration.
 */
#include <engine/actions/ActionInterval.h>
#include <engine/actions/DelayTime.h>

#include <algorithm>

namespace engine {

ActionInterval* ActionInterval::create(float duration) {
    return DelayTime::create(duration);
}

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.0f, duration);
    return true;
}

bool ActionInterval::isDone() const {
    // Without stepped_ a zero-length action would be done before its first step and never get its
    // update(1).
    return stepped_ && elapsed_ >= static_cast<double>(duration_) - boundaryTolerance(duration_);
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    stepped_ = false;
}

void ActionInterval::step(float dt) {
    stepped_ = true;
    elapsed_ += std::max(0.0f, dt);
    const double duration = duration_;
    double t = 1;
    // Same tolerance as isDone(), so the finishing step passes exactly 1. With duration 2, elapsed
    // 0.5 gives 0.25.
    if (duration > 0 && elapsed_ < duration - boundaryTolerance(duration)) t = elapsed_ / duration;
    update(static_cast<float>(t));
}

}  // namespace engine
