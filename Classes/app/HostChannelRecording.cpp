/*
 * Stands in for the host by keeping a list of the calls it receives. Static calls and calls on
 * returned instances go through the same State::record(), so they share one ordered list and one
 * set of missing methods.
 */
#include "app/HostChannelRecording.h"

namespace quillamore {

struct RecordingHostChannel::State {
    std::set<std::string> missing;
    std::vector<Record> calls;

    bool record(const HostCall& call, bool onInstance) {
        // A missing method leaves no record, and the false result tells the caller that the call
        // was skipped.
        if (missing.count(call.method)) return false;
        calls.push_back({call, onInstance});
        return true;
    }
};

class RecordingHostChannel::Instance : public HostObject {
public:
    explicit Instance(std::weak_ptr<State> state) : state_(std::move(state)) {}

    bool call(const HostCall& call) override {
        // The weak pointer fails to lock once the channel is gone; the call then returns false and
        // records nothing.
        auto state = state_.lock();
        return state && state->record(call, true);
    }

private:
    std::weak_ptr<State> state_;
};

RecordingHostChannel::RecordingHostChannel() : state_(std::make_shared<State>()) {}

void RecordingHostChannel::setMissingMethods(std::set<std::string> methods) {
    state_->missing = std::move(methods);
}

const std::vector<RecordingHostChannel::Record>& RecordingHostChannel::calls() const {
    return state_->calls;
}

std::vector<std::string> RecordingHostChannel::methods() const {
    std::vector<std::string> names;
    for (const Record& record : state_->calls) names.push_back(record.call.method);
    return names;
}

void RecordingHostChannel::clear() {
    // Only the calls are forgotten; the missing methods stay set.
    state_->calls.clear();
}

std::unique_ptr<HostObject> RecordingHostChannel::callStatic(const HostCall& call, bool keepResult) {
    if (!state_->record(call, false)) return nullptr;
    // Every object-returning static of the activity hands back an instance.
    const bool returnsObject = !call.signature.ends_with(")V");
    // Example: getAd's signature ends in an object type and yields an instance if keepResult is
    // set, while call_multilang's ends in ")V" and yields null.
    if (!keepResult || !returnsObject) return nullptr;
    return std::make_unique<Instance>(state_);
}

}  // namespace quillamore
