/*
 * Makes scalings to a fixed value: a node at scale 2 given 1.5 ends at 1.5.
 */
#include "toolkit/AISScaleTo.h"

engine::ScaleTo* AISScaleTo::applyScale(float d, float s) {
    return engine::ScaleTo::create(d, s);
}

engine::ScaleTo* AISScaleTo::applyScale(float d, float sx, float sy) {
    return engine::ScaleTo::create(d, sx, sy);
}
