#pragma once
// Named notifications to observers. Targets are keys only (not retained): an observer removes itself
// before it goes. Posting is safe while observers add or remove themselves or others; observers added
// during a post hear from the next one.

#include <engine/base/Ref.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Posted after the drawing surface was re-created (the app came back from the background).
inline constexpr const char* kEventComeToForeground = "event_come_to_foreground";

class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // A second observer with the same target and name is ignored.
    void addObserver(Ref* target, Callback callback, const std::string& name);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many observers went.
    int removeAllObservers(Ref* target);
    void postNotification(const std::string& name, Ref* object = nullptr);
    std::size_t observerCount() const { return observers_.size(); }

private:
    struct Observer {
        Ref* target;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    void unlink(const std::function<bool(const Observer&)>& matches);

    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
