#pragma once
// Frames with no window: nothing is drawn until a shot asks for a picture. A frame does not start
// while an HTTP request is in flight (at most until its time-out).

#include "FrameDriver.h"
#include "FrameOutput.h"
#include "GameSession.h"

#include <memory>

namespace quillamore::runner {

class HeadlessDriver final : public FrameDriver {
public:
    explicit HeadlessDriver(GameSession& session) : session_(session) {}

    void touch(TouchPhase phase, int finger, engine::Vec2 framePixels) override;
    bool frame() override;
    bool shot(const std::string& path, std::string& error) override;

private:
    GameSession& session_;
    std::unique_ptr<FrameOutput> output_;  // made on the first shot
    bool networkLate_ = false;             // the last wait ran out with a request unanswered
};

}  // namespace quillamore::runner
