/*
 * Makes relative scalings: a node at scale 2 given 1.5 ends at 3.
 */
#include "toolkit/AISScaleBy.h"

engine::ScaleBy* AISScaleBy::applyScale(float d, float s) {
    return engine::ScaleBy::create(d, s);
}

engine::ScaleBy* AISScaleBy::applyScale(float d, float sx, float sy) {
    return engine::ScaleBy::create(d, sx, sy);
}
