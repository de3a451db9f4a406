#pragma once

#include <engine/actions/DelayTime.h>

struct AISDelayTime {
    // Waits d seconds.
    static engine::DelayTime* applyDelay(float d);
};
