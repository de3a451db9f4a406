#pragma once
// The line to the host activity class "com/torvelin/quillamore/Quillamore". A channel looks every
// method up anew on each call and skips it silently when the host lacks it, so the game never has to
// know which host build it runs in.

#include <memory>
#include <optional>
#include <string>

namespace quillamore {

// One call: a static method of the activity class, or a method of an object the host returned.
struct HostCall {
    std::string method;
    std::string signature;                // JNI form, e.g. "(Ljava/lang/String;)V"
    std::optional<std::string> argument;  // the one String argument, for signatures that take it
    bool operator==(const HostCall&) const = default;
};

// An object the host handed back (getAd's instance); its methods are looked up like the statics.
class HostObject {
public:
    virtual ~HostObject() = default;
    // False when the object has no such method (the call is then skipped).
    virtual bool call(const HostCall& call) = 0;
};

class HostChannel {
public:
    virtual ~HostChannel() = default;
    // Calls a static method of the activity class. Returns the object it returned when keepResult is
    // set and the method returns one; null otherwise, and when the host lacks the method.
    virtual std::unique_ptr<HostObject> callStatic(const HostCall& call, bool keepResult) = 0;
};

}  // namespace quillamore
