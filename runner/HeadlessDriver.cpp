#include "HeadlessDriver.h"

namespace quillamore::runner {

void HeadlessDriver::touch(TouchPhase phase, engine::Vec2 framePixels) {
    switch (phase) {
        case TouchPhase::Down:
            session_.touchDown(framePixels);
            break;
        case TouchPhase::Move:
            session_.touchMove(framePixels);
            break;
        case TouchPhase::Up:
            session_.touchUp(framePixels);
            break;
    }
}

bool HeadlessDriver::frame() {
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
