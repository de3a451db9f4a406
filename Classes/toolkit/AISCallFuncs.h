#pragma once
// Call-back actions beyond AISCallFunc; each retains its target for as long as the action exists.

#include <engine/actions/CallFunc.h>

struct AISCallFuncN {
    // (target->*method)(node the action runs on)
    static engine::CallFuncN* create(engine::Ref* target, engine::SEL_CallFuncN method);
};

struct AISCallFuncND {
    // (target->*method)(node, data); data is passed through untouched.
    static engine::CallFuncND* create(engine::Ref* target, engine::SEL_CallFuncND method, void* data);
};

struct AISCallFuncO {
    // (target->*method)(object); the object is retained with the action.
    static engine::CallFuncO* create(engine::Ref* target, engine::SEL_CallFuncO method, engine::Ref* object);
};
