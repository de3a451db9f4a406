/*
 * Passes the arguments of each call-back variant unchanged to the engine class of the same kind,
 * and returns that engine action itself, ready for use in a sequence.
 */
#include "toolkit/AISCallFuncs.h"

engine::CallFuncN* AISCallFuncN::create(engine::Ref* target, engine::SEL_CallFuncN method) {
    return engine::CallFuncN::create(target, method);
}

engine::CallFuncND* AISCallFuncND::create(engine::Ref* target, engine::SEL_CallFuncND method, void* data) {
    return engine::CallFuncND::create(target, method, data);
}

engine::CallFuncO* AISCallFuncO::create(engine::Ref* target, engine::SEL_CallFuncO method,
                                        engine::Ref* object) {
    return engine::CallFuncO::create(target, method, object);
}
