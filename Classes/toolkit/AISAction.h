#pragma once

#include <engine/actions/Action.h>

// An action that does nothing and is done at once: a placeholder where an action is required.
class AISAction : public engine::Action {
public:
    static AISAction* create();
    AISAction* clone() const override { return create(); }

protected:
    AISAction() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    bool init() { return true; }
};
