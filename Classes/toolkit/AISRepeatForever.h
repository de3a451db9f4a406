#pragma once

#include <engine/actions/Repeat.h>

struct AISRepeatForever {
    // The action over and over until stopped.
    static engine::RepeatForever* applyRepeatForever(engine::ActionInterval* action);
};
