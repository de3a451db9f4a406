#pragma once

#include <engine/actions/JumpActions.h>

struct AISJumpTo {
    // Hops to (x, y) in jumps hops of the given height over d seconds.
    static engine::JumpTo* applyJump(float d, float x, float y, float height, int jumps);
};
