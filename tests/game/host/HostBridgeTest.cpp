/*
 * Calls HostBridge against a recording channel and checks both traces each call leaves: the "host"
 * event that announces it and the record of what reached the channel. The two can differ, because
 * a call is announced even when the host lacks the method or there is no object to call. The
 * fixture installs a fresh channel for each test and takes it away afterwards, since the bridge
 * holds its channel statically.
 */
#include "app/HostBridge.h"
#include "app/HostChannelRecording.h"

#include <engine/services/EventRecorder.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quillamore {
namespace {

using Record = RecordingHostChannel::Record;

// The bridge owns the channel, so host is only a borrowed pointer. It must not be used once a test
// or TearDown has set another channel.
class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto channel = std::make_unique<RecordingHostChannel>();
        // Taken before the move, which leaves the local pointer empty.
        host = channel.get();
        HostBridge::setChannel(std::move(channel));
    }
    void TearDown() override { HostBridge::setChannel(nullptr); }

    RecordingHostChannel* host = nullptr;
    engine::EventRecorder events;
};

// The event text leaves out the leading "host" field: "call_multilang\tfr" stands for the line
// "host\tcall_multilang\tfr".
struct StaticCase {
    const char* name;
    std::function<void()> call;
    const char* event;  // fields of the "host" event
    HostCall expected;
};

const std::string kObject = HostBridge::kNoArgumentSignature;

std::vector<StaticCase> staticCases() {
    return {
        {"getInstance", [] { HostBridge::getInstance(); }, "getInstance", {"getInstance", kObject, {}}},
        {"call_multilang",
         [] { HostBridge::call_multilang("fr"); },
         "call_multilang\tfr",
         {"call_multilang", "(Ljava/lang/String;)V", "fr"}},
        {"mainScreenTrue",
         [] { HostBridge::mainScreenTrue(); },
         "mainScreenTrue",
         {"mainScreenTrue", kObject, {}}},
        {"mainScreenFalse",
         [] { HostBridge::mainScreenFalse(); },
         "mainScreenFalse",
         {"mainScreenFalse", kObject, {}}},
        {"showMore", [] { HostBridge::showMore(); }, "showMore", {"showMore", kObject, {}}},
        {"hideMore", [] { HostBridge::hideMore(); }, "hideMore", {"hideMore", kObject, {}}},
        {"showAdDialog", [] { HostBridge::showAdDialog(); }, "showAdDialog", {"showAdDialog", kObject, {}}},
    };
}

TEST_F(HostBridgeTest, EachStaticIsAnnouncedThenCalledWithItsSignatureAndArgument) {
    for (const StaticCase& c : staticCases()) {
        SCOPED_TRACE(c.name);
        // Both traces are cleared for each case, so the comparisons also catch a second
        // announcement or a second call.
        host->clear();
        events.clear();
        c.call();
        EXPECT_EQ(events.lines("host"), std::vector<std::string>{std::string("host\t") + c.event});
        // The false marks a static call; calls on the object that getAd returned are recorded with
        // true.
        EXPECT_EQ(host->calls(), (std::vector<Record>{{c.expected, false}}));
    }
}

TEST_F(HostBridgeTest, AMethodTheHostLacksIsAnnouncedButSkipped) {
    host->setMissingMethods({"showAdDialog"});
    HostBridge::showMore();
    HostBridge::showAdDialog();
    // A call after the missing one shows that skipping it does not stop the calls that follow.
    HostBridge::hideMore();
    EXPECT_EQ(events.lines("host"),
              (std::vector<std::string>{"host\tshowMore", "host\tshowAdDialog", "host\thideMore"}));
    EXPECT_EQ(host->methods(), (std::vector<std::string>{"showMore", "hideMore"}));
}

TEST_F(HostBridgeTest, AdshowAndAdhideGoToTheInstanceGetAdReturned) {
    HostAd ad = HostBridge::getAd();
    ASSERT_TRUE(ad.hasObject());
    ad.adshow();
    // hideAd() asks the host for the object again and does not reuse ad, hence the second getAd in
    // both lists.
    HostBridge::hideAd();
    const HostCall getAd{"getAd", kObject, {}};
    EXPECT_EQ(
        host->calls(),
        (std::vector<Record>{
            {getAd, false}, {{"adshow", "()V", {}}, true}, {getAd, false}, {{"adhide", "()V", {}}, true}}));
    EXPECT_EQ(events.lines("host"),
              (std::vector<std::string>{"host\tgetAd", "host\tadshow", "host\tgetAd", "host\tadhide"}));
}

TEST_F(HostBridgeTest, WithoutGetAdTheInstanceCallIsStillAnnouncedAndNothingReachesTheHost) {
    host->setMissingMethods({"getAd"});
    HostBridge::showAd();
    EXPECT_EQ(events.lines("host"), (std::vector<std::string>{"host\tgetAd", "host\tadshow"}));
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(HostBridgeTest, AnInstanceThatOutlivesItsChannelIsHarmless) {
    HostAd ad = HostBridge::getAd();
    HostBridge::setChannel(nullptr);
    // The object came from a channel the bridge has since given up. Only the events are checked,
    // because host may no longer be used here.
    ad.adshow();
    EXPECT_EQ(events.lines("host"), (std::vector<std::string>{"host\tgetAd", "host\tadshow"}));
}

}  // namespace
}  // namespace quillamore
