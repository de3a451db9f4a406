#pragma once

#include <engine/actions/RotateActions.h>

struct AISRotateTo {
    // Despite the name, a relative turn BY a degrees: the scenes' animations were tuned to that.
    static engine::RotateBy* applyRotate(float d, float a);
};
