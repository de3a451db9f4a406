/*
 * Starts the session once per process, from environment variables and from what the host handed
 * over. Start-up runs in a fixed order: clock, trace, folders, services, then seed and platform.
 * The trace reads its time from the frame clock, so the clock is created first and neither is ever
 * destroyed.
 */
#include "NativeSession.h"

#include "FallbackServices.h"
#include "FrameClock.h"
#include "JniPlatform.h"
#include "device/DeviceSession.h"

#include <engine/resources/FileUtils.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/services/Log.h>
#include <engine/services/Services.h>
#include <engine/services/TraceWriter.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <string>

namespace quillamore::jni {
namespace {

// A variable that is set but empty counts as unset and gives the fallback.
std::string environment(const char* name, const std::string& fallback = {}) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

// The random seed a test fixes through QUILLAMORE_SEED (as the runner's --seed); else a fresh one.
std::uint32_t randomSeed() {
    const std::string text = environment("QUILLAMORE_SEED");
    if (!text.empty()) {
        char* end = nullptr;
        // strtoull reports overflow only through errno and does not clear it on success, so an old
        // error would otherwise reject a good number.
        errno = 0;
        const unsigned long long seed = std::strtoull(text.c_str(), &end, 10);
        // strtoull accepts a minus sign and wraps around, so "-18446744073709551615" would come
        // out as 1; hence the look at the first character. 4294967296 is one above the limit and
        // is refused.
        if (*end == '\0' && errno == 0 && text[0] != '-' && seed <= std::numeric_limits<std::uint32_t>::max())
            return static_cast<std::uint32_t>(seed);
        engine::log("QUILLAMORE_SEED=\"%s\" is not a number from 0 to 4294967295; the seed is drawn afresh",
                    text.c_str());
    }
    return std::random_device{}();
}

std::string defaultWritableFolder() {
    const std::string home = environment("HOME");
    // With HOME set to /home/u the result is /home/u/.local/share/quillamore; without HOME it lies
    // in the system's temporary folder.
    const std::filesystem::path base =
        home.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(home) / ".local/share";
    return (base / "quillamore").string();
}

// Never destroyed: Java threads may still emit events while the process exits.
std::unique_ptr<engine::TraceWriter>& traceWriter() {
    static auto& writer = *new std::unique_ptr<engine::TraceWriter>;
    return writer;
}

std::atomic<bool> started{false};

}  // namespace

FrameClock& frameClock() {
    static auto& clock = *new FrameClock(frameStepFromEnvironment("QUILLAMORE_FRAME_DT"));
    return clock;
}

bool sessionStarted() {
    return started.load();
}

void startSessionOnce() {
    // The exchange tests and sets in one step, so only one caller gets past it. sessionStarted()
    // answers true from here on, while the set-up below is still running.
    if (started.exchange(true)) return;

    FrameClock& clock = frameClock();
    // First, so that everything start-up does is in the trace.
    if (const std::string path = environment("QUILLAMORE_TRACE"); !path.empty())
        traceWriter() = engine::TraceWriter::open(path, [&clock] { return clock.elapsed(); });
    engine::announceSceneChanges();

    const std::string assets = environment("QUILLAMORE_ASSETS");
    // The host's folder wins, then QUILLAMORE_DATA, then the default.
    const std::string data =
        handedOverWritableFolder().value_or(environment("QUILLAMORE_DATA", defaultWritableFolder()));
    std::error_code error;
    std::filesystem::create_directories(data, error);
    // Only logged: start-up goes on without the folder. One that already exists is not an error.
    if (error) engine::log("cannot create the writable folder %s: %s", data.c_str(), error.message().c_str());

    engine::FileUtils::getInstance().setAssetFolder(assets);
    if (const std::shared_ptr<DeviceHost> host = handedOverServices()) {
        engine::services().reset();
        installDeviceServices(host);
    } else {
        installFallbackServices(assets, data);
    }
    // The particles and the platform get the same number, so a single QUILLAMORE_SEED fixes the
    // seed of both.
    const std::uint32_t seed = randomSeed();
    engine::ParticleSystem::setRandomSeed(seed);
    engine::services().setPlatform(
        std::make_unique<JniPlatform>(environment("QUILLAMORE_LANG", "en"), data, seed));
}

}  // namespace quillamore::jni
