/*
 * Passes a finite action and its repeat count to the engine.
 */
#include "toolkit/AISRepeat.h"

engine::Repeat* AISRepeat::applyRepeat(engine::FiniteTimeAction* action, unsigned times) {
    return engine::Repeat::create(action, times);
}
