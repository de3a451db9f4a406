#include "HeadlessDriver.h"

#include <engine/services/HttpClient.h>
#include <engine/services/Log.h>
#include <engine/services/Services.h>

namespace quillamore::runner {

void HeadlessDriver::touch(TouchPhase phase, int finger, engine::Vec2 framePixels) {
    session_.touch(phase, finger, framePixels);
}

bool HeadlessDriver::frame() {
    // Game time here is virtual, so an answer on its way belongs to the next frame however long the
    // network takes: the same script gives the same trace on every run.
    const bool answered = engine::services().http().waitForAnswers();
    if (!answered && !networkLate_)
        engine::log("network: a request is still unanswered after its time-out; the frames go on");
    networkLate_ = !answered;
    session_.tick();
    return true;
}

bool HeadlessDriver::shot(const std::string& path, std::string& error) {
    if (!output_) {
        const SessionOptions& options = session_.options();
        output_ = FrameOutput::createOffscreen(options.frameWidth, options.frameHeight, error);
        if (!output_) return false;
    }
    return output_->shot(path, error);
}

}  // namespace quillamore::runner
