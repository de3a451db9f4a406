#pragma once

#include <engine/actions/Repeat.h>

struct AISRepeat {
    // The action run times times back to back.
    static engine::Repeat* applyRepeat(engine::FiniteTimeAction* action, unsigned times);
};
