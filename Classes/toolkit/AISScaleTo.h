#pragma once

#include <engine/actions/ScaleActions.h>

struct AISScaleTo {
    // Scales to s (both axes), or to sx and sy, over d seconds.
    static engine::ScaleTo* applyScale(float d, float s);
    static engine::ScaleTo* applyScale(float d, float sx, float sy);
};
