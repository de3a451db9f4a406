#pragma once
// Actions without duration: the first step calls update(1) once and the action is done.

#include <engine/actions/Action.h>

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }

protected:
    ActionInstant() = default;

    bool done_ = false;
};

}  // namespace engine
