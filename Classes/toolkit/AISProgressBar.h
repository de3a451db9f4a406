#pragma once

namespace engine {
struct Vec2;
}

class AISProgressTimerMulti;

struct AISProgressBar {
    // A bar of the picture with the one state (low, high, picture, id 0) at percentage, turned by
    // 90 degrees (so it fills upwards) at the mean scale, at position. Not attached.
    static AISProgressTimerMulti* addProgressBar(const char* picture, float low, float high, float percentage,
                                                 engine::Vec2 position);
};
