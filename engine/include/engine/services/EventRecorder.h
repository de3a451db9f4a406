#pragma once
// Test helper: collects every event as "kind\tfields" (just "kind" when there are no fields) while it lives.

#include <engine/services/Events.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class EventRecorder {
public:
    EventRecorder();

    std::vector<std::string> lines() const;
    // The lines of one kind, e.g. only "audio" events, to keep assertions free of unrelated log lines.
    std::vector<std::string> lines(std::string_view kind) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    Events::Subscription subscription_;  // last: unsubscribes before the lines go
};

}  // namespace engine
