/*
 * Picks each frame's dt and adds it to the elapsed time only when the frame ends, so nextFrame()
 * and endFrame() must be called in pairs.
 */
#include "FrameClock.h"

#include <engine/services/Log.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quillamore::jni {

float FrameClock::nextFrame() {
    float dt;
    if (fixedStep_) {
        dt = *fixedStep_;
    } else {
        const auto now = std::chrono::steady_clock::now();
        dt = lastFrame_ ? std::chrono::duration<float>(now - *lastFrame_).count() : kFirstFrame;
        dt = std::clamp(dt, 0.0f, kLongestFrame);
        // Stores the real time, not the clamped one: after a 3 s stall the frame gets 0.1 s and
        // the other 2.9 s are dropped, not caught up later.
        lastFrame_ = now;
    }
    current_ = dt;
    return dt;
}

void FrameClock::endFrame() {
    // A separate load and store is enough because only the engine thread writes; other threads
    // just read.
    elapsed_.store(elapsed_.load() + current_);
    current_ = 0;
}

std::optional<float> frameStepFromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const float seconds = std::strtof(text, &end);
    // strtof stops at the first character it cannot use, so "0.02s" leaves end on the "s" and is
    // refused.
    if (*end != '\0' || !std::isfinite(seconds) || seconds <= 0) {
        engine::log("%s=\"%s\" is not a positive number of seconds; frames follow the clock", name, text);
        return std::nullopt;
    }
    return seconds;
}

}  // namespace quillamore::jni
