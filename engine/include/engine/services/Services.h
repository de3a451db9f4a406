#pragma once
// The process-wide set of services the game calls. Whatever is not installed is created as its
// recording implementation on first use (text: the platform's own), so a call never meets an empty
// slot.

#include <engine/services/AudioEngine.h>
#include <engine/services/HttpClient.h>
#include <engine/services/KeyValueStore.h>
#include <engine/services/Keyboard.h>
#include <engine/services/Platform.h>
#include <engine/services/TextRasterizer.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct RealServiceOptions {
    std::string assetFolder;                  // sounds are looked up here by plain name
    std::string writableFolder;               // the key-value store file goes here
    std::string languageCode;                 // empty: from the environment, else "en"
    std::optional<std::uint64_t> randomSeed;  // empty: seeded by the system
    bool audioDevice = true;                  // false: real audio that stays silent (headless runs)
};

class Services {
public:
    Services() = default;
    ~Services() { reset(); }
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    AudioEngine& audio();
    KeyValueStore& store();
    HttpClient& http();
    Platform& platform();
    Keyboard& keyboard();
    TextRasterizer& text();

    void setAudio(std::unique_ptr<AudioEngine> audio);
    void setStore(std::unique_ptr<KeyValueStore> store);
    void setHttp(std::unique_ptr<HttpClient> http);
    void setPlatform(std::unique_ptr<Platform> platform);
    void setKeyboard(std::unique_ptr<Keyboard> keyboard);
    void setText(std::unique_ptr<TextRasterizer> text);

    // Replaces every service by its recording implementation; the platform reports writableFolder.
    void useRecording(const std::string& writableFolder);
    // Replaces every service by its real desktop implementation (SDL audio, SQLite, curl); only the
    // desktop build has it.
    void useReal(const RealServiceOptions& options);
    // Destroys every service; the HTTP client goes first so no transfer outlives the others.
    void reset();

private:
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Keyboard> keyboard_;
    std::unique_ptr<TextRasterizer> text_;
};

Services& services();

}  // namespace engine
