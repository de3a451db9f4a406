/*
 * Loops an interval action without end through the engine's repeat action.
 */
#include "toolkit/AISRepeatForever.h"

engine::RepeatForever* AISRepeatForever::applyRepeatForever(engine::ActionInterval* action) {
    return engine::RepeatForever::create(action);
}
