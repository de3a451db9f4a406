#pragma once
// When an accelerometer report counts as a shake that opens the feedback screen.

#include <engine/base/Geometry.h>
#include <engine/input/Acceleration.h>

namespace quillamore {

// In g, from the window's size in points: 1.875 for the game's 320 x 480 window.
float shakeThreshold(engine::Size window);
// A component strictly outside [-threshold, threshold].
bool isShake(const engine::Acceleration& acceleration, float threshold);

}  // namespace quillamore
