/*
 * Base of timed actions: a negative duration becomes zero, each start resets the elapsed time so
 * an action can run again, and a bare interval is simply a DelayTime.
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

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    stepped_ = false;
}

}  // namespace engine
