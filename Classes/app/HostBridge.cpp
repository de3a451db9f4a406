/*
 * Sends the game's requests to the host through one replaceable channel. The public methods build
 * a HostCall, which is announced on the event bus and then passed on, either to the channel for
 * static methods or to the object held by a HostAd for instance methods.
 */
#include "app/HostBridge.h"

#include "app/HostChannelRecording.h"

#include <engine/services/Events.h>

namespace quillamore {
namespace {

std::unique_ptr<HostChannel>& installedChannel() {
    // Never destroyed: game code torn down at exit may still call the host.
    static auto& channel = *new std::unique_ptr<HostChannel>(std::make_unique<RecordingHostChannel>());
    return channel;
}

void announce(const HostCall& call) {
    // The argument is tested for presence, not content, so an empty string still goes out as a
    // second field.
    if (call.argument) {
        engine::Events::emit("host", engine::eventFields({call.method, *call.argument}));
    } else {
        engine::Events::emit("host", call.method);
    }
}

// The result is dropped unless keepResult is set, so most callers simply ignore the return value.
std::unique_ptr<HostObject> callStatic(HostCall call, bool keepResult = false) {
    announce(call);
    return HostBridge::channel().callStatic(call, keepResult);
}

void callNoArgument(const char* method) {
    callStatic({method, HostBridge::kNoArgumentSignature, {}});
}

}  // namespace

// Announces first and then checks the object, so the event appears even when getAd gave nothing to
// call.
void HostAd::call(const char* method) {
    const HostCall call{method, HostBridge::kInstanceSignature, {}};
    announce(call);
    if (object_) object_->call(call);
}

void HostAd::adshow() {
    call("adshow");
}
void HostAd::adhide() {
    call("adhide");
}

void HostBridge::getInstance() {
    callNoArgument("getInstance");
}
void HostBridge::call_multilang(const std::string& code) {
    callStatic({"call_multilang", kStringArgumentSignature, code});
}
void HostBridge::mainScreenTrue() {
    callNoArgument("mainScreenTrue");
}
void HostBridge::mainScreenFalse() {
    callNoArgument("mainScreenFalse");
}
void HostBridge::showMore() {
    callNoArgument("showMore");
}
void HostBridge::hideMore() {
    callNoArgument("hideMore");
}
void HostBridge::showAdDialog() {
    callNoArgument("showAdDialog");
}

HostAd HostBridge::getAd() {
    // keepResult must be true here; otherwise the channel returns null and adshow or adhide would
    // reach no object.
    return HostAd(callStatic({"getAd", kNoArgumentSignature, {}}, true));
}

void HostBridge::showAd() {
    // Produces two host events, getAd and then adshow; the temporary HostAd releases its object
    // when the statement ends.
    getAd().adshow();
}
void HostBridge::hideAd() {
    getAd().adhide();
}

void HostBridge::setChannel(std::unique_ptr<HostChannel> channel) {
    // Null is replaced by a recorder so that channel() can always dereference the pointer. The
    // former channel is destroyed here, which ends any reference obtained from channel() earlier.
    installedChannel() = channel ? std::move(channel) : std::make_unique<RecordingHostChannel>();
}

HostChannel& HostBridge::channel() {
    return *installedChannel();
}

}  // namespace quillamore
