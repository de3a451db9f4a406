#pragma once
// Frames in a window at 60 Hz. While the player plays, the mouse is the finger, Escape or Backspace
// the back key, S shakes, H sends the host's "ChangeLabelSelector" message and F12 saves a
// screenshot into the data folder. While a script plays, the player's input is ignored (closing the
// window aside); the script's touches arrive as mouse events of their own through the same handling.

#include "FrameDriver.h"
#include "FrameOutput.h"
#include "GameSession.h"
#include "SdlWindow.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <set>

union SDL_Event;

namespace quillamore::runner {

class WindowDriver final : public FrameDriver {
public:
    // Null (with the reason) when the window gets no renderer.
    static std::unique_ptr<WindowDriver> create(SdlWindow& window, GameSession& session, bool interactive,
                                                std::string& error);

    void touch(TouchPhase phase, int finger, engine::Vec2 framePixels) override;
    bool frame() override;
    bool shot(const std::string& path, std::string& error) override;

private:
    WindowDriver(SdlWindow& window, GameSession& session, bool interactive,
                 std::unique_ptr<FrameOutput> output);
    // False on quit.
    bool handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void screenshot();
    void showMessageBoxes();
    void pace();

    SdlWindow& window_;
    GameSession& session_;
    bool interactive_;
    std::unique_ptr<FrameOutput> output_;
    std::set<int> fingersDown_;
    // Each queued script touch: mouse events carry neither a finger nor a cancel, and whole window
    // pixels only.
    struct ScriptPoint {
        int windowX, windowY;
        int finger;
        TouchPhase phase;
        engine::Vec2 framePixels;
    };
    std::deque<ScriptPoint> scriptPoints_;
    int screenshots_ = 0;
    std::uint64_t nextFrameAt_ = 0;  // performance-counter ticks
};

}  // namespace quillamore::runner
