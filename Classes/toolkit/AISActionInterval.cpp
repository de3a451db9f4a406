/*
 * Hands the duration to the engine's plain interval action.
 */
#include "toolkit/AISActionInterval.h"

engine::ActionInterval* AISActionInterval::applyActionInterval(float d) {
    return engine::ActionInterval::create(d);
}
