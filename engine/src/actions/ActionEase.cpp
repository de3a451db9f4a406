/*
 * Bends the time of an inner action, which starts and stops with this one, by passing progress
 * through ease().
 */
#include <engine/actions/ActionEase.h>

namespace engine {

bool ActionEase::init(ActionInterval* action) {
    if (!action) return false;
    inner_.reset(action);
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The two ends skip ease(), so a curve's rounding cannot keep the inner action from its exact
    // start or finish.
    inner_->update(t == 0 || t == 1 ? t : ease(t));
}

}  // namespace engine
