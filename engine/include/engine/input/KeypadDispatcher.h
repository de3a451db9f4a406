#pragma once
// Hands the back and menu keys to every registered delegate, in order of registration.

#include <engine/input/DelegateList.h>
#include <engine/input/KeypadDelegate.h>

#include <cstddef>

namespace engine {

class KeypadDispatcher {
public:
    void addDelegate(KeypadDelegate* delegate) { delegates_.add(delegate); }
    void removeDelegate(const KeypadDelegate* delegate) { delegates_.remove(delegate); }
    void removeAllDelegates() { delegates_.clear(); }

    // Each returns whether any delegate received the key.
    bool dispatchBack();
    bool dispatchMenu();

    bool isDispatching() const { return delegates_.isWalking(); }
    bool hasDelegate(const KeypadDelegate* delegate) const { return delegates_.contains(delegate); }
    std::size_t delegateCount() const { return delegates_.size(); }

private:
    DelegateList<KeypadDelegate> delegates_;
};

}  // namespace engine
