/*
 * Decides between a real audio driver and SDL's dummy one by looking only at environment variables
 * and the file system, without opening a device. chooseAudioDriver() acts by setting
 * SDL_AUDIODRIVER, so it has to run before SDL's audio starts.
 */
#include "SoundDevice.h"

#include <cstdlib>
#include <system_error>

namespace quillamore::runner {

bool soundDeviceAvailable(const std::string& runtimeFolder, const std::filesystem::path& devices) {
    std::error_code ignored;
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
    if (!runtimeFolder.empty())
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(std::filesystem::path(runtimeFolder) / socket, ignored)) return true;
    // A missing or unreadable folder sets the error code, which ends the loop instead of throwing.
    for (std::filesystem::directory_iterator entry(devices, ignored), end; !ignored && entry != end;
         entry.increment(ignored))
        if (entry->path().filename().string().starts_with("pcm")) return true;
    return false;
}

void chooseAudioDriver(bool window) {
    if (const char* named = std::getenv("SDL_AUDIODRIVER"); named && *named) return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Headless runs need no sound card at all.
    if (!window || !soundDeviceAvailable(runtime ? runtime : "")) ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace quillamore::runner
