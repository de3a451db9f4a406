/*
 * Drives a ProgressTimer's percentage over time. ProgressTo starts from whatever the timer shows
 * when the action starts, while ProgressFromTo is given both ends, which is what lets it be
 * reversed by swapping them.
 */
#include <engine/actions/Lerp.h>

#include <engine/actions/ProgressActions.h>
#include <engine/scene/ProgressTimer.h>

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return createAutoreleased<ProgressTo>(duration, percentage);
}

bool ProgressTo::init(float duration, float percentage) {
    to_ = percentage;
    return initWithDuration(duration);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // On a target that is not a ProgressTimer the cast gives null, and update then changes nothing
    // while the action still runs its duration.
    timer_ = dynamic_cast<ProgressTimer*>(target);
    if (timer_) from_ = timer_->getPercentage();
}

void ProgressTo::update(float t) {
    if (timer_ && target_) timer_->setPercentage(detail::lerp(from_, to_, t));
}

// Only the goal is copied; the clone reads its own starting percentage when it is started.
ProgressTo* ProgressTo::clone() const {
    return create(duration_, to_);
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    return createAutoreleased<ProgressFromTo>(duration, from, to);
}

bool ProgressFromTo::init(float duration, float from, float to) {
    from_ = from;
    to_ = to;
    return initWithDuration(duration);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    timer_ = dynamic_cast<ProgressTimer*>(target);
}

void ProgressFromTo::update(float t) {
    if (timer_ && target_) timer_->setPercentage(detail::lerp(from_, to_, t));
}

ProgressFromTo* ProgressFromTo::clone() const {
    return create(duration_, from_, to_);
}

ProgressFromTo* ProgressFromTo::reverse() const {
    return create(duration_, to_, from_);
}

}  // namespace engine
