#pragma once
// Voice lines spoken by espeak-ng when it is installed; lines it cannot speak are left to the caller.

#include <filesystem>
#include <string>
#include <vector>

namespace quillamore::assets {

struct SpeechJob {
    std::string text;
    std::filesystem::path output;
};

// The espeak-ng program on the PATH, or empty.
std::filesystem::path findSpeaker();

// Speaks every job (a few at a time, each capped in time); returns the jobs that produced no WAV file.
std::vector<SpeechJob> speakAll(const std::filesystem::path& speaker, const std::vector<SpeechJob>& jobs);

}  // namespace quillamore::assets
