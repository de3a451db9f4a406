#pragma once
// What moves the game one frame and takes pictures of it: headless, or a window with its event loop.

#include "TouchPhase.h"

#include <engine/base/Geometry.h>

#include <string>

namespace quillamore::runner {

class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // One phase of one finger in frame pixels, origin top left; it reaches the game before the next
    // frame.
    virtual void touch(TouchPhase phase, int finger, engine::Vec2 framePixels) = 0;
    // One frame of game time; false when the player closed the window and the run should stop.
    virtual bool frame() = 0;
    // A PNG of the running scene as it stands; false with the reason when it cannot be written.
    virtual bool shot(const std::string& path, std::string& error) = 0;
};

}  // namespace quillamore::runner
