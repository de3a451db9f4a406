#pragma once
// Whether the machine looks able to play sound: a PulseAudio or PipeWire server, or a sound card's
// playback device. Without one, SDL's audio start-up would only print the sound library's complaints.

#include <filesystem>
#include <string>

namespace quillamore::runner {

// runtimeFolder is $XDG_RUNTIME_DIR (empty when unset); devices the sound cards' folder.
bool soundDeviceAvailable(const std::string& runtimeFolder,
                          const std::filesystem::path& devices = "/dev/snd");

// Picks SDL's dummy audio driver when no sound device is available and the user named no driver.
void chooseAudioDriver(bool window);

}  // namespace quillamore::runner
