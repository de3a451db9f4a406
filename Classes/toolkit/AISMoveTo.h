#pragma once

#include <engine/actions/MoveActions.h>

struct AISMoveTo {
    // Moves to (x, y) over d seconds.
    static engine::MoveTo* applyMove(float d, float x, float y);
};
