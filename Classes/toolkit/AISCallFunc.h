#pragma once

#include <engine/actions/CallFunc.h>

struct AISCallFunc {
    // An instant action that calls (target->*method)(); the target is retained with the action.
    static engine::CallFunc* create(engine::Ref* target, engine::SEL_CallFunc method);
};
