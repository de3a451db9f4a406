/*
 * Sends back and menu presses to the registered delegates; the result tells whether the walk
 * reached at least one, not whether it acted on the key.
 */
#include <engine/input/KeypadDispatcher.h>

namespace engine {

bool KeypadDispatcher::dispatchBack() {
    bool handled = false;
    delegates_.walk([&](auto& entry) {
        handled = true;
        entry.delegate->keyBackClicked();
        return true;
    });
    return handled;
}

bool KeypadDispatcher::dispatchMenu() {
    bool handled = false;
    delegates_.walk([&](auto& entry) {
        handled = true;
        entry.delegate->keyMenuClicked();
        return true;
    });
    return handled;
}

}  // namespace engine
