#pragma once

#include <engine/actions/RotateActions.h>

struct AISRotateBy {
    // Turns by a degrees (clockwise positive) over d seconds.
    static engine::RotateBy* applyRotate(float d, float a);
};
