#pragma once
// A keyboard that touches no device: it keeps the last request and counts shows and hides.

#include <engine/services/Keyboard.h>

namespace engine {

class RecordingKeyboard : public Keyboard {
public:
    const Request& lastShown() const { return lastShown_; }
    int lastHidden() const { return lastHidden_; }
    int showCount() const { return showCount_; }
    int hideCount() const { return hideCount_; }

protected:
    void onShow(const Request& request) override {
        lastShown_ = request;
        ++showCount_;
    }
    void onHide(int session) override {
        lastHidden_ = session;
        ++hideCount_;
    }

private:
    Request lastShown_;
    int lastHidden_ = 0;
    int showCount_ = 0;
    int hideCount_ = 0;
};

}  // namespace engine
