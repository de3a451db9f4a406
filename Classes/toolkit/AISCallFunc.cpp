/*
 * Passes target and method unchanged to the engine's CallFunc.
 */
#include "toolkit/AISCallFunc.h"

engine::CallFunc* AISCallFunc::create(engine::Ref* target, engine::SEL_CallFunc method) {
    return engine::CallFunc::create(target, method);
}
