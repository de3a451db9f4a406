#include "feedback/ShakeRule.h"

#include <cmath>
#include <initializer_list>

namespace quillamore {

float shakeThreshold(engine::Size window) {
    const float w = window.width, h = window.height;
    // The phone-sized windows take the larger factor; every other size, the smaller.
    if (h > w) return (w == 320 && h == 480 ? 4.0f : 1.4f) * h / 1024;
    if (w > h) return (w == 480 && h == 320 ? 4.0f : 1.4f) * w / 1024;
    return 0;
}

bool isShake(const engine::Acceleration& acceleration, float threshold) {
    for (double component : {acceleration.x, acceleration.y, acceleration.z})
        if (!(std::fabs(component) <= threshold)) return true;
    return false;
}

}  // namespace quillamore
