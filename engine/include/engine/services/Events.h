#pragma once
// The process-wide event bus. Services announce every call that matters to the trace (audio, store,
// HTTP, platform, log); the trace writer and the tests subscribe. Fields arrive already joined by tabs.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Events {
public:
    using Subscriber = std::function<void(std::string_view kind, std::string_view fields)>;

    // Lives as long as the subscriber should hear events; destroying it waits for a delivery in progress.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();

    private:
        friend class Events;
        explicit Subscription(int id) : id_(id) {}
        int id_ = 0;
    };

    // Safe from any thread; subscribers run on the emitting thread, in the order they subscribed.
    static void emit(std::string_view kind, std::string_view fields = {});
    [[nodiscard]] static Subscription subscribe(Subscriber subscriber);
};

// Joins event fields with tabs: eventFields({"effect", "a.mp3", "loop=0"}) is "effect\ta.mp3\tloop=0".
std::string eventFields(std::initializer_list<std::string_view> fields);

}  // namespace engine
