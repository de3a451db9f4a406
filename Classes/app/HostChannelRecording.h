#pragma once
// A host that only records: the default channel where no JVM runs (tests, the desktop runner). It can
// be told which methods it lacks, to stand in for an older host build.

#include "app/HostChannel.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quillamore {

class RecordingHostChannel : public HostChannel {
public:
    struct Record {
        HostCall call;
        bool onInstance = false;  // a method of the object getAd returned
        bool operator==(const Record&) const = default;
    };

    RecordingHostChannel();

    // Calls to these methods are skipped, as a host without them would.
    void setMissingMethods(std::set<std::string> methods);

    // The calls that reached the recorded host, in order (skipped ones are not there).
    const std::vector<Record>& calls() const;
    // Just the method names of calls(), for short assertions.
    std::vector<std::string> methods() const;
    void clear();

    std::unique_ptr<HostObject> callStatic(const HostCall& call, bool keepResult) override;

private:
    struct State;
    class Instance;
    // Shared with the instances handed out, which may outlive the channel.
    std::shared_ptr<State> state_;
};

}  // namespace quillamore
