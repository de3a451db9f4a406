/*
 * Synthesises placeholder sounds as 16-bit mono samples, packs them as WAV bytes and writes files.
 * The file name is hashed to choose the pitch, the noise seed or the notes, so a name gives the
 * same sound on each run. Samples come from toneSamples or tuneSamples, go through wavBytes and
 * can then be passed to writeFile; isWavFile recognises such a file by its header.
 */
#include "SoundArt.h"

#include "NameColour.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>

namespace quillamore::assets {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

std::int16_t sample(double v) {
    // Values beyond 1 are cut off rather than wrapping, and the peak of 20000 stays well under the
    // 16-bit limit of 32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 20000));
}

// Pitch from the name, 300 to 1100 Hz.
double pitchFor(const std::string& file) {
    return 300.0 + static_cast<double>(nameHash(file) % 800);
}

// A fixed-seed generator so noise is the same on every run.
struct Noise {
    std::uint32_t state;
    double next() {
        // Unsigned overflow is intended: it is the modulus of this linear congruential generator.
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones; the remaining 24 bits divided by 2^23 give
        // 0 to just under 2, shifted to -1 to just under 1.
        return static_cast<double>(state >> 8) / static_cast<double>(1 << 23) - 1.0;
    }
};

// Low byte first, as WAV requires, whatever the byte order of the machine.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

std::vector<std::int16_t> toneSamples(const std::string& kind, const std::string& file) {
    const double pitch = pitchFor(file);
    const bool looping = kind == "loop" || kind == "noise-loop";
    const double seconds = kind == "click" ? 0.06 : kind == "chime" ? 0.5 : looping ? 1.0 : 0.3;
    const int count = static_cast<int>(seconds * kSampleRate);
    // Loops hold a whole number of cycles so the end joins the start without a click.
    const double frequency = looping ? std::round(pitch * seconds) / seconds : pitch;
    Noise noise{nameHash(file)};
    double smoothed = 0;
    std::vector<std::int16_t> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double progress = static_cast<double>(i) / count;
        // One-shot sounds rise over 2.5 ms and fall over their last eighth, so they neither start
        // nor stop with a click; a loop must keep full level at its joint.
        const double fade = looping ? 1.0 : std::min(1.0, (1 - progress) * 8) * std::min(1.0, t * 400);
        double v = 0;
        if (kind == "click") {
            v = std::sin(kTau * pitch * 2 * t) * std::exp(-t * 60);
        } else if (kind == "chime") {
            // The second note is a fifth higher and enters after 0.12 s.
            v = 0.6 * std::sin(kTau * pitch * t) * std::exp(-t * 5) +
                0.4 * std::sin(kTau * pitch * 1.5 * t) * std::exp(-t * 7) * (t > 0.12 ? 1 : 0);
        } else if (kind == "loop") {
            // The volume swings 4 times a second between 0.2 and 1.0, a whole number of swings in
            // the one-second loop.
            v = 0.5 * std::sin(kTau * frequency * t) * (0.6 + 0.4 * std::sin(kTau * 4 * t));
        } else if (kind == "noise" || kind == "noise-loop") {
            // A low-pass filter whose state carries over between samples; the factor runs from
            // 0.15 to about 0.55, so a higher pitch gives brighter noise.
            smoothed += (noise.next() - smoothed) * (pitch / 2000.0);
            v = smoothed * 1.5 * (kind == "noise" ? std::exp(-t * 6) : 1.0);
        } else if (kind == "zap") {
            // The pitch falls as it plays: the phase 2pt - 1500t² means a frequency of 2p - 3000t,
            // so a pitch of 800 slides from 1600 to 700 Hz in 0.3 s.
            v = 0.6 * std::sin(kTau * (pitch * 2 - 1500 * t) * t);
        } else {
            // Unknown kinds become a plain 0.3 s tone instead of an error.
            v = 0.5 * std::sin(kTau * pitch * t);
        }
        out.push_back(sample(v * fade));
    }
    return out;
}

std::vector<std::int16_t> tuneSamples(const std::string& file) {
    // Eight notes of half a second on a pentatonic scale, chosen by the name.
    static const double scale[] = {261.63, 293.66, 329.63, 392.0, 440.0, 523.25};
    const std::uint32_t hash = nameHash(file);
    const int perNote = kSampleRate / 2;
    std::vector<std::int16_t> out;
    out.reserve(static_cast<std::size_t>(perNote) * 8);
    for (int note = 0; note < 8; ++note) {
        // Each note shifts the hash three bits further, and the remainder keeps the index within
        // the six pitches.
        const double f = scale[(hash >> (note * 3)) % 6];
        for (int i = 0; i < perNote; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            // Rises over 20 ms, decays, and runs down over the last 200 samples so that
            // neighbouring notes join without a click.
            const double envelope =
                std::min(1.0, t * 50) * std::exp(-t * 3) * std::min(1.0, (perNote - i) / 200.0);
            out.push_back(
                sample(0.45 * envelope * (std::sin(kTau * f * t) + 0.3 * std::sin(kTau * f * 2 * t))));
        }
    }
    return out;
}

std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    for (const char c : std::string_view("RIFF")) out.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36.
    put32(out, 36 + dataBytes);
    for (const char c : std::string_view("WAVEfmt ")) out.push_back(static_cast<std::uint8_t>(c));
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then bytes per sample frame and bits per sample; these must change
    // together if the sample format does.
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    for (const char c : std::string_view("data")) out.push_back(static_cast<std::uint8_t>(c));
    put32(out, dataBytes);
    for (const std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps line ends as written on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

bool isWavFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char head[12] = {};
    // A missing file or one shorter than 12 bytes is not a WAV; bytes 4 to 7 hold the size and are
    // not compared.
    if (!in.read(head, sizeof head)) return false;
    return std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
}

}  // namespace quillamore::assets
