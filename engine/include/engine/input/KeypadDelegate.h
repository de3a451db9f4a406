#pragma once
// Receives the device keys: back and menu.

namespace engine {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() = 0;
    virtual void keyMenuClicked() = 0;
};

}  // namespace engine
