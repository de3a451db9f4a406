/*
 * Carries a JSON message from the host to a handler registered under a name. receive() filters the
 * raw text and queues a copy for the engine thread, where dispatch() parses it, picks a
 * registration and starts an action that calls the handler. The registry is shared by dispatch and
 * the register, remove and count functions without a lock, so all of these belong on the engine
 * thread. Registrations own a reference to their node, and stale ones are swept out before the
 * registry is searched, extended or counted.
 */
#include "app/MessageBridge.h"

#include <engine/actions/CallFunc.h>
#include <engine/base/Director.h>
#include <engine/base/Scheduler.h>
#include <engine/base/Utf8.h>
#include <engine/services/Log.h>

#include <jansson.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

namespace quillamore {
namespace {

// The RefPtr keeps the node alive while it is registered, so a registration must be removed, or
// judged stale, before its node can be destroyed. seenRunning separates a node that has left its
// scene from one that has not entered it yet.
struct Registration {
    std::string group;
    std::string name;
    engine::RefPtr<engine::Node> target;
    MessageBridge::Handler handler;
    bool seenRunning = false;
};

// Never destroyed: registrations may still be removed by nodes torn down at exit.
std::vector<Registration>& registry() {
    static auto& registrations = *new std::vector<Registration>;
    return registrations;
}

// Drops the reference that json_loadb returned, on every way out of dispatch().
struct JsonDeleter {
    void operator()(json_t* value) const { json_decref(value); }
};
using JsonPtr = std::unique_ptr<json_t, JsonDeleter>;

// Host text quoted into a log line: shortened, with control characters escaped, so that one bad
// message stays one line. The cut falls between characters, so the trace stays valid UTF-8.
std::string printable(std::string_view text, std::size_t limit = 80) {
    const std::size_t cut = engine::prefixBetweenCharacters(text, limit);
    std::string out;
    engine::appendShowingControls(out, text.substr(0, cut), false);
    // The dots appear only if something was cut off.
    if (cut < text.size()) out += "...";
    return out;
}

// A target nothing else holds lost its scene; one that ran and no longer runs has left it. A target
// that has not run yet belongs to a scene about to start.
bool hasLeftRunningScene(const Registration& registration) {
    const engine::Node* target = registration.target.get();
    // The registration itself accounts for one reference, so a count of 1 means that nobody else
    // holds the node.
    if (target->referenceCount() <= 1) return true;
    return registration.seenRunning && !target->isRunning();
}

// Takes the matching registrations out before any of them is released: a released target's destructor
// may come back here.
template <class Predicate>
void removeWhere(Predicate matches) {
    auto& registrations = registry();
    std::vector<Registration> removed;
    // The order of the remaining entries must survive, because dispatch() picks the first one with
    // a matching name.
    auto kept = std::stable_partition(registrations.begin(), registrations.end(),
                                      [&](Registration& r) { return !matches(r); });
    std::move(kept, registrations.end(), std::back_inserter(removed));
    // The registry is already consistent when the local vector is destroyed at the end of the
    // function, so a destructor that calls removeTarget() does not disturb an erase in progress.
    registrations.erase(kept, registrations.end());
}

void dropTargetsThatLeft() {
    // Marking comes before removal, so a target found running in one sweep and stopped in a later
    // one is recognised as having left.
    for (Registration& registration : registry())
        if (registration.target->isRunning()) registration.seenRunning = true;
    removeWhere(hasLeftRunningScene);
}

// Turns the optional params member into a string. Missing and null both give an empty string, a
// JSON string gives its bare text without quotes, and anything else is serialised: {"a": 1}
// becomes {"a":1} and the number 7 becomes "7".
std::string paramsOf(json_t* message) {
    json_t* params = json_object_get(message, MessageBridge::kParamsMember);
    if (!params || json_is_null(params)) return {};
    if (json_is_string(params)) return std::string(json_string_value(params), json_string_length(params));
    // JSON_ENCODE_ANY lets plain numbers and booleans through as well as objects and arrays. The
    // text is allocated by jansson and has to be freed here; a failed dump gives an empty string.
    std::unique_ptr<char, decltype(&std::free)> dumped(json_dumps(params, JSON_COMPACT | JSON_ENCODE_ANY),
                                                       &std::free);
    return dumped ? std::string(dumped.get()) : std::string();
}

void dispatch(const std::string& text) {
    // Sweeping first keeps a target that has left its scene from catching a message meant for a
    // later registration of the same name.
    dropTargetsThatLeft();

    json_error_t error;
    // JSON_DECODE_ANY accepts a bare value such as 5, so it is reported below as not being an
    // object rather than as invalid JSON.
    JsonPtr message(json_loadb(text.data(), text.size(), JSON_DECODE_ANY, &error));
    if (!message) {
        engine::log("MessageBridge: dropped a message that is not JSON (%s at line %d, column %d)",
                    printable(error.text).c_str(), error.line, error.column);
        return;
    }
    if (!json_is_object(message.get())) {
        engine::log("MessageBridge: dropped a message that is not a JSON object: %s",
                    printable(text).c_str());
        return;
    }
    // json_object_get returns a borrowed reference, so the value is not released separately and is
    // valid only while message lives. A missing member gives null, which json_is_string rejects.
    json_t* nameValue = json_object_get(message.get(), MessageBridge::kNameMember);
    if (!json_is_string(nameValue)) {
        engine::log("MessageBridge: dropped a message without a string \"%s\": %s",
                    MessageBridge::kNameMember, printable(text).c_str());
        return;
    }
    const std::string name(json_string_value(nameValue), json_string_length(nameValue));

    auto& registrations = registry();
    // Searches by name alone; the group matters only for removal.
    auto found = std::find_if(registrations.begin(), registrations.end(),
                              [&](const Registration& r) { return r.name == name; });
    if (found == registrations.end()) {
        engine::log("MessageBridge: dropped a message for the unknown selector \"%s\"",
                    printable(name).c_str());
        return;
    }
    // The action holds copies, so the handler survives its registration being replaced meanwhile.
    MessageBridge::Handler handler = found->handler;
    // Copied out of the JSON tree, which is released when this function returns, possibly before
    // the action runs.
    std::string params = paramsOf(message.get());
    found->target->runAction(
        engine::CallFuncN::create([handler = std::move(handler), params = std::move(params)](
                                      engine::Node* target) { handler(target, params); }));
}

}  // namespace

// Rejects what can be judged without parsing, then queues the rest. Nothing here touches the
// registry, which belongs to the engine thread.
void MessageBridge::receive(const char* json) {
    if (!json) {
        engine::log("MessageBridge: dropped a null message");
        return;
    }
    const std::size_t length = std::strlen(json);
    // Exactly 65536 bytes still pass; the check comes before the copy, so an oversized message is
    // never duplicated.
    if (length > kMaxMessageBytes) {
        engine::log("MessageBridge: dropped a message of %zu bytes (the limit is %zu)", length,
                    kMaxMessageBytes);
        return;
    }
    // Asks for an existing director only, so that an early message does not create the engine as a
    // side effect.
    engine::Director* director = engine::Director::getInstanceIfExists();
    if (!director) {
        engine::log("MessageBridge: dropped a message that arrived before the engine started");
        return;
    }
    // The lambda owns its copy of the text, so the caller may free its buffer as soon as receive()
    // returns.
    director->scheduler().performInEngineThread([text = std::string(json, length)] { dispatch(text); });
}

void MessageBridge::registerSelector(const std::string& group, const std::string& name, engine::Node* target,
                                     Handler handler) {
    // Both are needed later: the sweep dereferences the target and the action calls the handler.
    if (!target || !handler) {
        engine::log("MessageBridge: registration of \"%s\" without a target or handler ignored",
                    printable(name).c_str());
        return;
    }
    dropTargetsThatLeft();
    // Appended at the end, so an earlier registration of the same name keeps precedence. The
    // current running state seeds seenRunning; a target already on stage is dropped at the first
    // sweep after it leaves.
    registry().push_back(
        {group, name, engine::RefPtr<engine::Node>(target), std::move(handler), target->isRunning()});
}

void MessageBridge::removeGroup(const std::string& group) {
    removeWhere([&](const Registration& r) { return r.group == group; });
}

void MessageBridge::removeTarget(engine::Node* target) {
    // Compares addresses only, so a node may pass itself from its destructor; it removes all of
    // the target's registrations, whatever their group.
    removeWhere([&](const Registration& r) { return r.target.get() == target; });
}

void MessageBridge::removeAll() {
    removeWhere([](const Registration&) { return true; });
}

std::size_t MessageBridge::registrationCount() {
    // The count changes the registry as well as reading it, since stale entries are released
    // first.
    dropTargetsThatLeft();
    return registry().size();
}

}  // namespace quillamore
