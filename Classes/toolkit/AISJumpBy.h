#pragma once

#include <engine/actions/JumpActions.h>

struct AISJumpBy {
    // Hops by (x, y) in jumps hops of the given height over d seconds.
    static engine::JumpBy* applyJump(float d, float x, float y, float height, int jumps);
};
