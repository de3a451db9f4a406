/*
 * Turns a window size into the three scales: 320 x 480 gives scaleX 320 / 768 = 0.4167, scaleY 480
 * / 1024 = 0.46875 and meanScale 0.4427.
 */
#include "screen/DesignSpace.h"

#include <engine/base/Director.h>

namespace quillamore {

DesignSpace DesignSpace::current() {
    return forWindow(engine::Director::getInstance()->getWinSize());
}

DesignSpace DesignSpace::forWindow(engine::Size window) {
    DesignSpace space;
    space.window = window;
    space.scaleX = window.width / kWidth;
    space.scaleY = window.height / kHeight;
    space.meanScale = (space.scaleX + space.scaleY) / 2;
    return space;
}

}  // namespace quillamore
