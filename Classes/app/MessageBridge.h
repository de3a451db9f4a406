#pragma once
// Messages from the host: a JSON object whose "calling_method_name" names a registered selector and
// whose optional "calling_method_params" is handed to it (a string as it is, any other value as
// compact JSON).
//
// receive() may be called from any thread: it only copies the text onto the scheduler's locked queue
// (performInEngineThread), which the director drains at the start of the next frame, so the queue dies
// with the director and a test never sees a message meant for an earlier one. The drain parses the
// text and runs the selector as an instant action on its target, which then executes in that same
// frame's action update. Bad input is logged in one line and dropped.
//
// Registrations live on the engine thread. Each retains its target; one whose target has left the
// running scene is dropped whenever a message is drained or dispatched (the director offers no
// scene-change notification to hook instead).

#include <engine/scene/Node.h>

#include <cstddef>
#include <functional>
#include <string>

namespace quillamore {

class MessageBridge {
public:
    using Handler = std::function<void(engine::Node* target, const std::string& params)>;

    static constexpr std::size_t kMaxMessageBytes = 64 * 1024;
    static constexpr const char* kNameMember = "calling_method_name";
    static constexpr const char* kParamsMember = "calling_method_params";

    // Any thread.
    static void receive(const char* json);

    // A later registration of the same name runs only once the earlier ones have gone.
    static void registerSelector(const std::string& group, const std::string& name, engine::Node* target,
                                 Handler handler);
    template <class T>
    static void registerSelector(const std::string& group, const std::string& name, T* target,
                                 void (T::*method)(const std::string& params)) {
        registerSelector(group, name, target, [method](engine::Node* node, const std::string& params) {
            (static_cast<T*>(node)->*method)(params);
        });
    }
    static void removeGroup(const std::string& group);
    static void removeTarget(engine::Node* target);
    static void removeAll();
    // Live registrations (those whose target has left the running scene are dropped first).
    static std::size_t registrationCount();
};

}  // namespace quillamore
