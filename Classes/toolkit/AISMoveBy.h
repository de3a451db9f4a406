#pragma once

#include <engine/actions/MoveActions.h>

struct AISMoveBy {
    // Moves by (x, y) over d seconds, on top of any other movement of the node.
    static engine::MoveBy* applyMove(float d, float x, float y);
};
