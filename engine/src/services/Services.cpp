/*
 * Holds the one set of services the program uses and creates each on first request. Unless
 * something else was installed, the accessors make recording versions, and text gets the
 * platform's own rasterizer. Setters take ownership and destroy the previous service, so
 * references obtained earlier must not be used afterwards.
 */
#include <engine/services/RecordingAudioEngine.h>
#include <engine/services/RecordingHttpClient.h>
#include <engine/services/RecordingKeyValueStore.h>
#include <engine/services/RecordingKeyboard.h>
#include <engine/services/RecordingPlatform.h>
#include <engine/services/Services.h>

#include "PlatformTextRasterizer.h"

namespace engine {

Services& services() {
    static Services instance;
    return instance;
}

AudioEngine& Services::audio() {
    if (!audio_) audio_ = std::make_unique<RecordingAudioEngine>();
    return *audio_;
}

KeyValueStore& Services::store() {
    if (!store_) store_ = std::make_unique<RecordingKeyValueStore>();
    return *store_;
}

HttpClient& Services::http() {
    if (!http_) http_ = std::make_unique<RecordingHttpClient>();
    return *http_;
}

Platform& Services::platform() {
    if (!platform_) platform_ = std::make_unique<RecordingPlatform>();
    return *platform_;
}

Keyboard& Services::keyboard() {
    if (!keyboard_) keyboard_ = std::make_unique<RecordingKeyboard>();
    return *keyboard_;
}

TextRasterizer& Services::text() {
    if (!text_) text_ = makePlatformTextRasterizer();
    return *text_;
}

void Services::setAudio(std::unique_ptr<AudioEngine> audio) {
    // Passing null is allowed: the next audio() call creates the recording engine again. The other
    // setters work the same way.
    audio_ = std::move(audio);
}
void Services::setStore(std::unique_ptr<KeyValueStore> store) {
    store_ = std::move(store);
}
void Services::setHttp(std::unique_ptr<HttpClient> http) {
    http_ = std::move(http);
}
void Services::setPlatform(std::unique_ptr<Platform> platform) {
    platform_ = std::move(platform);
}

void Services::setKeyboard(std::unique_ptr<Keyboard> keyboard) {
    keyboard_ = std::move(keyboard);
}

void Services::setText(std::unique_ptr<TextRasterizer> text) {
    text_ = std::move(text);
}

void Services::useRecording(const std::string& writableFolder) {
    // Clears keyboard and text as well; they are not rebuilt here but on their next use.
    reset();
    audio_ = std::make_unique<RecordingAudioEngine>();
    store_ = std::make_unique<RecordingKeyValueStore>();
    http_ = std::make_unique<RecordingHttpClient>();
    platform_ = std::make_unique<RecordingPlatform>("en", writableFolder);
}

void Services::reset() {
    // Destroying the client drops its waiting requests without running their call-backs.
    http_.reset();
    audio_.reset();
    store_.reset();
    platform_.reset();
    keyboard_.reset();
    text_.reset();
}

}  // namespace engine
