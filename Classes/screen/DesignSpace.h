#pragma once
// Positions on every screen are written for a 768 x 1024 portrait screen; this maps them onto
// the window and gives the two scale rules the screens use.

#include <engine/base/Geometry.h>

namespace quillamore {

struct DesignSpace {
    static constexpr float kWidth = 768;
    static constexpr float kHeight = 1024;

    engine::Size window;  // the director's window size (320 x 480)
    float scaleX = 1;     // window.width / 768: the full scale in x
    float scaleY = 1;     // window.height / 1024: the full scale in y
    float meanScale = 1;  // (scaleX + scaleY) / 2: one uniform scale

    static DesignSpace current();
    static DesignSpace forWindow(engine::Size window);

    engine::Vec2 point(float x, float y) const { return engine::Vec2(x * scaleX, y * scaleY); }
    engine::Vec2 point(engine::Vec2 design) const { return point(design.x, design.y); }
};

}  // namespace quillamore
