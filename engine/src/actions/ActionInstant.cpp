#include <engine/actions/ActionInstant.h>

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    (void)dt;
    // Done before the call: a callback that restarts or inspects this action sees it finished.
    done_ = true;
    update(1);
}

}  // namespace engine
