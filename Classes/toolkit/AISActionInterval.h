#pragma once

#include <engine/actions/ActionInterval.h>

struct AISActionInterval {
    // An action that does nothing for d seconds: a pause inside a sequence.
    static engine::ActionInterval* applyActionInterval(float d);
};
