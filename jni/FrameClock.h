#pragma once
// How much time each nativeRender hands the engine: a fixed step when one is configured (repeatable
// runs), else the wall-clock time since the previous frame, clamped so that a stall (the app in the
// background, a debugger) does not fast-forward every timer at once.

#include <atomic>
#include <chrono>
#include <optional>

namespace quillamore::jni {

class FrameClock {
public:
    static constexpr float kFirstFrame = 1.0f / 60;
    static constexpr float kLongestFrame = 0.1f;

    explicit FrameClock(std::optional<float> fixedStep) : fixedStep_(fixedStep) {}

    // The next frame's dt. Engine thread.
    float nextFrame();
    // The frame that nextFrame began is over: its dt now counts. Engine thread.
    void endFrame();
    // The time at which the current frame began (between frames, the end of the last one): what
    // happens during a frame is stamped with its start, as the runner stamps it. Any thread.
    double elapsed() const { return elapsed_.load(); }

private:
    std::optional<float> fixedStep_;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
    float current_ = 0;
    std::atomic<double> elapsed_{0};
};

// A positive number of seconds from the environment variable; empty when unset or unusable (logged).
std::optional<float> frameStepFromEnvironment(const char* name);

}  // namespace quillamore::jni
