/*
 * Delegates to AISRotateBy: a node at 30 degrees given 90 ends at 120.
 */
#include "toolkit/AISRotateTo.h"

#include "toolkit/AISRotateBy.h"

engine::RotateBy* AISRotateTo::applyRotate(float d, float a) {
    return AISRotateBy::applyRotate(d, a);
}
