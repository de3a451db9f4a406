#pragma once

#include <engine/actions/Animate.h>

class AISArray;

struct AISFrameAnimation {
    // One frame per picture file named by the array's AISString objects, delay seconds each.
    // Null when the array holds no names.
    static engine::Animate* applyFrame(float delay, AISArray* names);
};
