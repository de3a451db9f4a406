/*
 * Packs the target x and y into the engine's move vector.
 */
#include "toolkit/AISMoveTo.h"

engine::MoveTo* AISMoveTo::applyMove(float d, float x, float y) {
    return engine::MoveTo::create(d, engine::Vec2(x, y));
}
