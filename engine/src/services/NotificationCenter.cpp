#include <engine/services/NotificationCenter.h>

#include <algorithm>

namespace engine {

NotificationCenter::NotificationCenter() = default;
NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::addObserver(Ref* target, Callback callback, const std::string& name) {
    const bool observed = std::any_of(observers_.begin(), observers_.end(),
                                      [&](const auto& o) { return o->target == target && o->name == name; });
    if (observed) return;
    observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(callback)}));
}

void NotificationCenter::unlink(const std::function<bool(const Observer&)>& matches) {
    // Marked as well as erased: a post in progress holds its own list and must skip them.
    std::erase_if(observers_, [&](const auto& o) {
        if (!matches(*o)) return false;
        o->removed = true;
        return true;
    });
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    unlink([&](const Observer& o) { return o.target == target && o.name == name; });
}

int NotificationCenter::removeAllObservers(Ref* target) {
    const std::size_t before = observers_.size();
    unlink([&](const Observer& o) { return o.target == target; });
    return static_cast<int>(before - observers_.size());
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    std::vector<std::shared_ptr<Observer>> receivers;
    for (const auto& observer : observers_) {
        if (observer->name == name) receivers.push_back(observer);
    }
    // The shared pointers keep an observer's call-back alive while it runs, even if it removes itself.
    for (const auto& observer : receivers) {
        if (!observer->removed) observer->callback(object);
    }
}

}  // namespace engine
