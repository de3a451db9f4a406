#pragma once

#include <engine/actions/ScaleActions.h>

struct AISScaleBy {
    // Multiplies the scale by s (both axes), or by sx and sy, over d seconds.
    static engine::ScaleBy* applyScale(float d, float s);
    static engine::ScaleBy* applyScale(float d, float sx, float sy);
};
