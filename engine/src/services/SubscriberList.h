#pragma once
// A thread-safe list of call-backs shared by the log sinks and the event bus. Delivery holds a recursive
// lock, so a call-back may log or emit again on its own thread, and removing one from another thread
// waits until a delivery in progress has finished with it.

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::detail {

template <class Callback>
class SubscriberList {
public:
    int add(Callback callback) {
        std::lock_guard lock(mutex_);
        const int id = ++lastId_;
        entries_.push_back({id, std::make_shared<Callback>(std::move(callback))});
        return id;
    }

    void remove(int id) {
        std::lock_guard lock(mutex_);
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }

    template <class... Args>
    void deliver(const Args&... args) {
        std::lock_guard lock(mutex_);
        // A snapshot, so call-backs may add or remove entries while we walk it.
        auto snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (isRegistered(entry.id)) (*entry.callback)(args...);
        }
    }

    template <class F>
    void withLock(F&& f) {
        std::lock_guard lock(mutex_);
        f();
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Callback> callback;
    };

    bool isRegistered(int id) const {
        return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    }

    std::recursive_mutex mutex_;
    std::vector<Entry> entries_;
    int lastId_ = 0;
};

}  // namespace engine::detail
