/*
 * Packs the x and y offset into the engine's jump vector.
 */
#include "toolkit/AISJumpBy.h"

engine::JumpBy* AISJumpBy::applyJump(float d, float x, float y, float height, int jumps) {
    return engine::JumpBy::create(d, engine::Vec2(x, y), height, jumps);
}
