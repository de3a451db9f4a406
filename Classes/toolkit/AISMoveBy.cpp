/*
 * Packs the x and y offset into the engine's move vector.
 */
#include "toolkit/AISMoveBy.h"

engine::MoveBy* AISMoveBy::applyMove(float d, float x, float y) {
    return engine::MoveBy::create(d, engine::Vec2(x, y));
}
