#pragma once
// One run of the game as the host starts it: services over the asset and data folders, the trace,
// renderer initialisation, then frames of 1/60 s. Game time is the runner's frame count, so a
// script plays the same way every time. Destroying the session tears the engine and the game down
// so that another session (a test) starts afresh.

#include "TouchPhase.h"

#include <engine/base/Geometry.h>
#include <engine/services/TraceWriter.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace quillamore::runner {

// The one host message the game answers: the window's H key sends it, the monkey sends it and its variants.
inline constexpr const char* kLabelSelectorMessage = R"({"calling_method_name":"ChangeLabelSelector"})";

struct SessionOptions {
    std::string assetFolder;
    std::string dataFolder;
    std::string language;   // empty: from the environment
    std::string traceFile;  // empty: no trace
    int frameWidth = 640;
    int frameHeight = 960;
    std::uint32_t seed = 1;
    bool audioDevice = false;
};

class GameSession {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit GameSession(SessionOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False when the trace file could not be opened (the session still runs).
    bool traceOpen() const { return !options_.traceFile.empty() && trace_ != nullptr; }
    // Empty while every trace line has reached the file; else why one did not (a full disk).
    std::string traceWriteError() const { return trace_ ? trace_->writeError() : std::string(); }
    const SessionOptions& options() const { return options_; }

    // One frame of game time; the director only advances while it animates.
    void tick();
    std::uint64_t frames() const { return frames_.load(); }
    double seconds() const { return static_cast<double>(frames_.load()) / 60.0; }

    // Design space (768 x 1024, origin bottom left) to frame pixels (origin top left).
    engine::Vec2 toFramePixels(float x, float y) const;
    // One phase of one finger in frame pixels, as the host reports it.
    void touch(TouchPhase phase, int finger, engine::Vec2 framePixels);
    void backKey();
    void accelerate(float x, float y, float z);
    void hostMessage(const std::string& json);
    void enterBackground();
    void enterForeground();
    // The rendering surface is re-created: renderer initialisation runs again.
    void recreateSurface();

private:
    SessionOptions options_;
    std::atomic<std::uint64_t> frames_{0};
    std::unique_ptr<engine::TraceWriter> trace_;
};

}  // namespace quillamore::runner
