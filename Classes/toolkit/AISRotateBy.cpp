/*
 * Makes the engine's relative turn; AISRotateTo::applyRotate ends up here too.
 */
#include "toolkit/AISRotateBy.h"

engine::RotateBy* AISRotateBy::applyRotate(float d, float a) {
    return engine::RotateBy::create(d, a);
}
