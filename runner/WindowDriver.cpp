/*
 * Shows a session in a window and feeds it input. Each frame() drains SDL's events, ticks the
 * session, presents the picture and waits for the next 60 Hz slot. Player and script share one
 * path: touch() pushes a mouse event and stores its exact details in scriptPoints_, and
 * handleMouse() brings the two together again during a later frame(). That pairing relies on
 * events and entries staying in the same order. fingersDown_ then holds back moves and releases
 * that have no press before them.
 */
#include "WindowDriver.h"

#include <engine/services/DesktopPlatform.h>
#include <engine/services/Log.h>
#include <engine/services/Services.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

namespace quillamore::runner {
namespace {
// The mouse id of the script's own events, so they pass while the player's mouse is ignored.
constexpr Uint32 kScriptMouse = 0x5c121;
}  // namespace

std::unique_ptr<WindowDriver> WindowDriver::create(SdlWindow& window, GameSession& session, bool interactive,
                                                   std::string& error) {
    auto output = FrameOutput::createForWindow(window.handle(), error);
    if (!output) return nullptr;
    return std::unique_ptr<WindowDriver>(new WindowDriver(window, session, interactive, std::move(output)));
}

WindowDriver::WindowDriver(SdlWindow& window, GameSession& session, bool interactive,
                           std::unique_ptr<FrameOutput> output)
    : window_(window), session_(session), interactive_(interactive), output_(std::move(output)) {}

bool WindowDriver::frame() {
    SDL_Event event;
    // A quit returns before the tick, so the session does not advance and nothing is presented in
    // that call.
    while (SDL_PollEvent(&event))
        if (!handle(event)) return false;
    session_.tick();
    showMessageBoxes();
    output_->present();
    pace();
    return true;
}

bool WindowDriver::shot(const std::string& path, std::string& error) {
    return output_->shot(path, error);
}

void WindowDriver::touch(TouchPhase phase, int finger, engine::Vec2 framePixels) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.handle(), &width, &height);
    const SessionOptions& options = session_.options();
    // Rounding to whole window pixels loses detail, which is why the frame point is stored as
    // well. With a 720 pixel wide frame in a 360 pixel wide window, x = 101 becomes 51, which
    // would scale back to 102.
    const int x = static_cast<int>(std::lround(framePixels.x * width / options.frameWidth));
    const int y = static_cast<int>(std::lround(framePixels.y * height / options.frameHeight));
    SDL_Event event{};
    if (phase == TouchPhase::Move) {
        SDL_MouseMotionEvent& motion = event.motion;
        motion.type = SDL_MOUSEMOTION;
        motion.timestamp = SDL_GetTicks();
        motion.windowID = SDL_GetWindowID(window_.handle());
        motion.which = kScriptMouse;
        motion.state = SDL_BUTTON_LMASK;
        motion.x = x;
        motion.y = y;
    } else {
        // A cancel travels as a release; its queued point says what it is.
        SDL_MouseButtonEvent& button = event.button;
        button.type = phase == TouchPhase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        button.timestamp = SDL_GetTicks();
        button.windowID = SDL_GetWindowID(window_.handle());
        button.which = kScriptMouse;
        button.button = SDL_BUTTON_LEFT;
        button.state = phase == TouchPhase::Down ? SDL_PRESSED : SDL_RELEASED;
        button.clicks = 1;
        button.x = x;
        button.y = y;
    }
    // A failed push must leave no entry behind: the next script event would take it, and every
    // later touch would get the details of the one before.
    if (SDL_PushEvent(&event) < 0)
        engine::log("cannot queue the script's touch: %s", SDL_GetError());
    else
        scriptPoints_.push_back({x, y, finger, phase, framePixels});
}

bool WindowDriver::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (interactive_ || event.button.which == kScriptMouse) handleMouse(event);
            return true;
        case SDL_MOUSEMOTION:
            if (interactive_ || event.motion.which == kScriptMouse) handleMouse(event);
            return true;
        default:
            break;
    }
    // Repeats are dropped so that holding a key down acts once, for example a single back key for
    // a held Escape.
    if (!interactive_ || event.type != SDL_KEYDOWN || event.key.repeat) return true;

    switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
            session_.backKey();
            break;
        case SDLK_s:
            session_.accelerate(3, 3, 3);
            break;
        case SDLK_h:
            session_.hostMessage(kLabelSelectorMessage);
            break;
        case SDLK_F12:
            screenshot();
            break;
        default:
            break;
    }
    return true;
}

// The player's left button is finger 0; window coordinates scale to frame pixels in case the window
// manager gave the window another size. A script's touch takes its finger, phase and exact point from
// its queued entry.
void WindowDriver::handleMouse(const SDL_Event& event) {
    const bool motion = event.type == SDL_MOUSEMOTION;
    const int eventX = motion ? event.motion.x : event.button.x;
    const int eventY = motion ? event.motion.y : event.button.y;
    int finger = kScriptFinger;
    TouchPhase phase =
        motion ? TouchPhase::Move : (event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Down : TouchPhase::Up);
    std::optional<engine::Vec2> exact;
    if ((motion ? event.motion.which : event.button.which) == kScriptMouse && !scriptPoints_.empty()) {
        // Copied, not referenced, because pop_front() destroys the entry.
        const ScriptPoint queued = scriptPoints_.front();
        scriptPoints_.pop_front();
        finger = queued.finger;
        phase = queued.phase;
        // The stored point is used only if the event still carries the coordinates it was queued
        // with. Otherwise the event's own position is scaled, while finger and phase still come
        // from the entry.
        if (queued.windowX == eventX && queued.windowY == eventY) exact = queued.framePixels;
    } else if (!motion && event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.handle(), &width, &height);
    const SessionOptions& options = session_.options();
    // The lower bound of 1 keeps a window size of 0 from becoming the divisor.
    const engine::Vec2 at =
        exact ? *exact
              : engine::Vec2(static_cast<float>(eventX) * options.frameWidth / std::max(width, 1),
                             static_cast<float>(eventY) * options.frameHeight / std::max(height, 1));
    // A press is recorded, a release or cancel removes the finger, and a move needs it to be
    // present. Moving the mouse with no button held therefore never reaches the session, nor does
    // a release that follows a cancel of the same finger.
    if (phase == TouchPhase::Down) {
        fingersDown_.insert(finger);
    } else if (phase != TouchPhase::Move ? fingersDown_.erase(finger) == 0 : !fingersDown_.contains(finger)) {
        return;  // a finger that is not down moves or lifts nothing
    }
    session_.touch(phase, finger, at);
}

void WindowDriver::screenshot() {
    // The counter keeps names apart when two screenshots are taken at the same frame count.
    const std::filesystem::path path =
        std::filesystem::path(session_.options().dataFolder) /
        ("screenshot-" + std::to_string(session_.frames()) + "-" + std::to_string(++screenshots_) + ".png");
    std::string error;
    if (output_->shot(path.string(), error))
        engine::log("screenshot saved to %s", path.c_str());
    else
        engine::log("screenshot failed: %s", error.c_str());
}

// Message boxes never block the frame loop: the latest one shows in the title bar.
void WindowDriver::showMessageBoxes() {
    auto* platform = dynamic_cast<engine::DesktopPlatform*>(&engine::services().platform());
    if (!platform) return;
    // If several boxes arrived since the last frame, only the last one reaches the title; with
    // none, the earlier title stays.
    const auto boxes = platform->takeMessageBoxes();
    if (!boxes.empty()) window_.setTitle("Quillamore - " + boxes.back().title + ": " + boxes.back().message);
}

// The due time advances by whole periods rather than restarting from now, so a slightly late frame
// is made up by a shorter wait. With 1,000,000 ticks a second the period is 16,666: a frame due at
// 100,000 but reached at 105,000 sets the next to 116,666 and waits 11 ms. Being more than one
// period late restarts from now, which avoids a burst of frames without any wait.
void WindowDriver::pace() {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t period = frequency / 60;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (nextFrameAt_ == 0 || now > nextFrameAt_ + period) nextFrameAt_ = now;  // first frame, or fell behind
    nextFrameAt_ += period;
    if (nextFrameAt_ > now) SDL_Delay(static_cast<Uint32>((nextFrameAt_ - now) * 1000 / frequency));
}

}  // namespace quillamore::runner
