/*
 * Wraps the action in the engine's EaseBackOut; run the wrapper.
 */
#include "toolkit/AISEaseBackOut.h"

engine::EaseBackOut* AISEaseBackOut::applyAction(engine::ActionInterval* action) {
    return engine::EaseBackOut::create(action);
}
