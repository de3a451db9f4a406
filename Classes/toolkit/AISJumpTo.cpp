/*
 * Packs the target x and y into the engine's jump vector.
 */
#include "toolkit/AISJumpTo.h"

engine::JumpTo* AISJumpTo::applyJump(float d, float x, float y, float height, int jumps) {
    return engine::JumpTo::create(d, engine::Vec2(x, y), height, jumps);
}
