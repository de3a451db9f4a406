#pragma once
// Placeholder sounds as WAV data (16-bit mono, 22050 Hz), whatever the file's extension: the mixer
// tells WAV by its header. Each name gets its own pitch so sounds tell apart by ear.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quillamore::assets {

constexpr int kSampleRate = 22050;

// tone kinds: click, chime, loop, noise, noise-loop, zap; any other gives a short beep.
std::vector<std::int16_t> toneSamples(const std::string& kind, const std::string& file);
// A few seconds of melody whose end joins its start, for looping music.
std::vector<std::int16_t> tuneSamples(const std::string& file);

std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& samples, int sampleRate = kSampleRate);
bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
bool writeFile(const std::filesystem::path& path, const std::string& text);
// True when the file starts with a RIFF/WAVE header.
bool isWavFile(const std::filesystem::path& path);

}  // namespace quillamore::assets
