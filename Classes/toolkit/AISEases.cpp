/*
 * Each method hands its action, with a rate or period where there is one, to the engine's ease of
 * the same kind and returns the new wrapper. The wrapper is what must be run or put into a
 * sequence; running the inner action by itself would give the unchanged pace.
 */
#include "toolkit/AISEases.h"

engine::EaseBackIn* AISEaseBackIn::applyAction(engine::ActionInterval* action) {
    return engine::EaseBackIn::create(action);
}

engine::EaseBackInOut* AISEaseBackInOut::applyAction(engine::ActionInterval* action) {
    return engine::EaseBackInOut::create(action);
}

// The rate has no default, unlike the elastic period, so each caller must choose how strong the
// curve is.
engine::EaseIn* AISEaseIn::applyAction(engine::ActionInterval* action, float rate) {
    return engine::EaseIn::create(action, rate);
}

engine::EaseOut* AISEaseOut::applyAction(engine::ActionInterval* action, float rate) {
    return engine::EaseOut::create(action, rate);
}

engine::EaseInOut* AISEaseInOut::applyAction(engine::ActionInterval* action, float rate) {
    return engine::EaseInOut::create(action, rate);
}

// When the caller leaves the period out, the header's default has already filled it in here.
engine::EaseElastic* AISEaseElastic::applyAction(engine::ActionInterval* action, float period) {
    return engine::EaseElastic::create(action, period);
}

engine::EaseElasticIn* AISEaseElasticIn::applyAction(engine::ActionInterval* action, float period) {
    return engine::EaseElasticIn::create(action, period);
}

engine::EaseElasticOut* AISEaseElasticOut::applyAction(engine::ActionInterval* action, float period) {
    return engine::EaseElasticOut::create(action, period);
}

engine::EaseElasticInOut* AISEaseElasticInOut::applyAction(engine::ActionInterval* action, float period) {
    return engine::EaseElasticInOut::create(action, period);
}

// Bounces have no strength to set, so the action is the only input.
engine::EaseBounce* AISEaseBounce::applyAction(engine::ActionInterval* action) {
    return engine::EaseBounce::create(action);
}

engine::EaseBounceIn* AISEaseBounceIn::applyAction(engine::ActionInterval* action) {
    return engine::EaseBounceIn::create(action);
}

engine::EaseBounceOut* AISEaseBounceOut::applyAction(engine::ActionInterval* action) {
    return engine::EaseBounceOut::create(action);
}

engine::EaseBounceInOut* AISEaseBounceInOut::applyAction(engine::ActionInterval* action) {
    return engine::EaseBounceInOut::create(action);
}
