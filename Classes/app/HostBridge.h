#pragma once
// The game's calls to the host activity. Each one is announced on the event bus as a "host" event
// (the method, then its argument) before it goes out, whether or not the host has the method, so a
// trace shows what the game asked for on any host. Engine thread only.

#include "app/HostChannel.h"

#include <memory>
#include <string>

namespace quillamore {

// The instance getAd returned; empty when the host had no getAd or returned null.
class HostAd {
public:
    HostAd() = default;
    explicit HostAd(std::unique_ptr<HostObject> object) : object_(std::move(object)) {}
    bool hasObject() const { return object_ != nullptr; }
    void adshow();
    void adhide();

private:
    void call(const char* method);
    std::unique_ptr<HostObject> object_;
};

class HostBridge {
public:
    static constexpr const char* kActivityClass = "com/torvelin/quillamore/Quillamore";
    static constexpr const char* kNoArgumentSignature = "()Lcom/torvelin/quillamore/Quillamore;";
    static constexpr const char* kStringArgumentSignature = "(Ljava/lang/String;)V";
    static constexpr const char* kInstanceSignature = "()V";

    static void getInstance();
    static void call_multilang(const std::string& code);
    static void mainScreenTrue();
    static void mainScreenFalse();
    static void showMore();
    static void hideMore();
    static void showAdDialog();
    static HostAd getAd();
    // getAd, then adshow / adhide on the instance it returned.
    static void showAd();
    static void hideAd();

    // The channel every call goes through; a RecordingHostChannel until one is set. Null restores that.
    static void setChannel(std::unique_ptr<HostChannel> channel);
    static HostChannel& channel();
};

}  // namespace quillamore
