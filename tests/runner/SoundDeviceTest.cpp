/*
 * Checks how the presence of sound output is decided, by building a runtime folder and a device
 * folder by hand and adding one sign of sound at a time.
 */
#include "ScopedEnv.h"
#include "SoundDevice.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace quillamore::runner {
namespace {

using test_support::TempFolder;

TEST(SoundDeviceTest, ASoundServerOrAPlaybackDeviceCountsAndNothingElse) {
    // PULSE_SERVER alone is enough for a yes, as the last check shows, so an inherited value would
    // break the expectations of false.
    const ScopedEnv noServer("PULSE_SERVER");

    TempFolder folder;
    const std::filesystem::path runtime = folder.path() / "run", devices = folder.path() / "snd";
    std::filesystem::create_directories(runtime / "pulse");
    std::filesystem::create_directories(devices);
    EXPECT_FALSE(soundDeviceAvailable(runtime.string(), devices));
    EXPECT_FALSE(soundDeviceAvailable("", folder.path() / "no-such-folder"));
    folder.write("snd/controlC0", "");  // a card's mixer alone plays nothing
    EXPECT_FALSE(soundDeviceAvailable(runtime.string(), devices));

    folder.write("snd/pcmC0D0p", "");
    EXPECT_TRUE(soundDeviceAvailable("", devices));
    // Each sign is removed before the next is added, so that every yes rests on one sign alone.
    std::filesystem::remove(devices / "pcmC0D0p");
    folder.write("run/pipewire-0", "");
    EXPECT_TRUE(soundDeviceAvailable(runtime.string(), devices));
    std::filesystem::remove(runtime / "pipewire-0");
    folder.write("run/pulse/native", "");
    EXPECT_TRUE(soundDeviceAvailable(runtime.string(), devices));
    std::filesystem::remove(runtime / "pulse/native");
    ::setenv("PULSE_SERVER", "tcp:sound.example", 1);
    EXPECT_TRUE(soundDeviceAvailable("", devices));
}

}  // namespace
}  // namespace quillamore::runner
