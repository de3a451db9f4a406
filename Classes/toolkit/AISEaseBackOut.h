#pragma once

#include <engine/actions/EaseBack.h>

struct AISEaseBackOut {
    // The action with a back-out ease: it overshoots its end and settles.
    static engine::EaseBackOut* applyAction(engine::ActionInterval* action);
};
