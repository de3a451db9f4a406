/*
 * Exercises the services() registry, the shared place from which audio, store, HTTP client and
 * platform are fetched. Slots fill themselves with recording services on first use, or are filled
 * together by useRecording or useReal, or singly by a setter such as setHttp; reset() drops what
 * they hold. The registry outlives a single test, so the fixture resets it afterwards. The last
 * two tests work with real parts: a SQLite file in a temporary folder and a curl transfer to a
 * loopback server.
 */
#include "LoopbackServer.h"
#include "TempFolder.h"

#include <engine/base/AutoreleasePool.h>
#include <engine/services/CurlHttpClient.h>
#include <engine/services/DesktopPlatform.h>
#include <engine/services/Log.h>
#include <engine/services/RecordingAudioEngine.h>
#include <engine/services/RecordingHttpClient.h>
#include <engine/services/RecordingKeyValueStore.h>
#include <engine/services/RecordingPlatform.h>
#include <engine/services/SdlAudioEngine.h>
#include <engine/services/Services.h>
#include <engine/services/SqliteKeyValueStore.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using engine::services;
using test_support::TempFolder;

namespace {

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() { engine::setLogToStandardError(false); }
    // The reset runs in the body, before the folder member is destroyed, so services with files in
    // that folder are let go first.
    ~ServicesTest() override {
        services().reset();
        engine::setLogToStandardError(true);
    }
    TempFolder folder;
};

}  // namespace

TEST_F(ServicesTest, EmptySlotsFillWithRecordingServicesOnFirstUse) {
    services().reset();
    // The address is cast because dynamic_cast on a pointer gives null for another type, which the
    // check can report, while a cast to a reference would throw.
    EXPECT_NE(dynamic_cast<engine::RecordingAudioEngine*>(&services().audio()), nullptr);
    EXPECT_NE(dynamic_cast<engine::RecordingKeyValueStore*>(&services().store()), nullptr);
    EXPECT_NE(dynamic_cast<engine::RecordingHttpClient*>(&services().http()), nullptr);
    EXPECT_NE(dynamic_cast<engine::RecordingPlatform*>(&services().platform()), nullptr);
    // The same object on every call.
    EXPECT_EQ(&services().audio(), &services().audio());
}

TEST_F(ServicesTest, UseRecordingInstallsFreshRecordingServices) {
    services().store().setIntegerForKey("LanguageTag", 3);
    services().useRecording(folder.path().string());
    // 0 is what a missing key reads as, so the 3 stored above went with the old store.
    EXPECT_EQ(services().store().getIntegerForKey("LanguageTag"), 0);
    EXPECT_EQ(services().platform().writableFolder(), folder.path().string());
    EXPECT_NE(dynamic_cast<engine::RecordingHttpClient*>(&services().http()), nullptr);
}

TEST_F(ServicesTest, UseRealInstallsTheRealOnesWithTheStoreInTheWritableFolder) {
    // Selects SDL's dummy audio driver, which needs no sound hardware. The variable is set only
    // around useReal, so later tests do not inherit it.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::RealServiceOptions options;
    options.assetFolder = folder.file("assets");
    options.writableFolder = folder.file("data");
    options.languageCode = "it";
    options.randomSeed = 11;
    options.audioDevice = false;
    services().useReal(options);
    unsetenv("SDL_AUDIODRIVER");

    EXPECT_NE(dynamic_cast<engine::SdlAudioEngine*>(&services().audio()), nullptr);
    EXPECT_NE(dynamic_cast<engine::CurlHttpClient*>(&services().http()), nullptr);
    auto* platform = dynamic_cast<engine::DesktopPlatform*>(&services().platform());
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->deviceLanguage(), "it");
    EXPECT_EQ(platform->writableFolder(), folder.file("data"));
    engine::RecordingPlatform seeded("en", "", 11);
    // Equal first numbers from the same seed, 11, show that randomSeed reached the platform.
    EXPECT_EQ(platform->random(), seeded.random());

    services().store().setStringForKey("EmailAddress", "kid@example.org");
    services().store().flush();
    EXPECT_TRUE(std::filesystem::exists(folder.file("data/UserDefault.sqlite")));
    // Lets go of the first store before the file is opened again, so the value read below has to
    // come from disk and not from memory.
    services().reset();
    engine::SqliteKeyValueStore reopened(folder.file("data/UserDefault.sqlite"));
    EXPECT_EQ(reopened.getStringForKey("EmailAddress"), "kid@example.org");
}

TEST_F(ServicesTest, ResetStopsTheHttpWorkerPromptlyWithTransfersInFlight) {
    // An empty answer makes the server hold the connection open, so the transfer cannot finish by
    // itself.
    services_test::LoopbackServer server([](const services_test::ReceivedRequest&) { return std::string(); });
    services().setHttp(std::make_unique<engine::CurlHttpClient>());
    engine::RefPtr<engine::HttpRequest> request(engine::HttpRequest::create());
    request->setUrl(server.url("/silent"));
    // Far longer than the test program may run: only aborting the transfer lets reset() return.
    request->setTimeout(3600);
    services().http().send(request.get());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits until the request has arrived, so that reset() meets a running transfer and not one
    // still waiting to start. The 10 second limit keeps a request that never arrives from hanging
    // the test; the ASSERT then reports it.
    while (server.requestCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(server.requestCount(), 1u);
    services().reset();
    // The test drops its own reference once reset() has returned, then drains the pool so that
    // autoreleased objects do not linger into later tests.
    request.reset();
    engine::AutoreleasePool::current().drain();
}
