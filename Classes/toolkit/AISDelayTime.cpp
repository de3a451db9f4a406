/*
 * Passes the number of seconds to the engine's DelayTime.
 */
#include "toolkit/AISDelayTime.h"

engine::DelayTime* AISDelayTime::applyDelay(float d) {
    return engine::DelayTime::create(d);
}
