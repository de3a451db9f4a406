/*
 * Keeps the music state, volumes and effect ids, and leaves the sound itself to the on... hooks.
 * Calls that are traced emit an "audio" event first, then update the state, then run the hook, so
 * a hook already finds the new state. Preloading, unloading, rewinding and pausing or resuming a
 * single effect emit nothing.
 */
#include <engine/services/AudioEngine.h>
#include <engine/services/Events.h>

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

void emitAudio(std::string_view fields) {
    Events::emit("audio", fields);
}

std::string loopField(bool loop) {
    return loop ? "loop=1" : "loop=0";
}

// NaN counts as silence rather than leaking into the device.
float clampVolume(float volume) {
    // Comparisons with NaN are false, so it takes the 0 branch together with negative values; 1.5
    // becomes 1.
    return volume >= 0 ? std::min(volume, 1.0f) : 0.0f;
}

std::string volumeField(std::string_view name, float volume) {
    char text[32];
    // Six significant digits hide the noise of widening a float: 0.3f is written as 0.3, not
    // 0.300000012.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(volume));
    return eventFields({name, text});
}

}  // namespace

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    onPreloadMusic(file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    emitAudio(eventFields({"music", file, loopField(loop)}));
    musicFile_ = file;
    musicLoop_ = loop;
    musicState_ = MusicState::Playing;
    onPlayMusic(file, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    emitAudio("stopmusic");
    musicState_ = MusicState::Stopped;
    onStopMusic(releaseData);
    // A plain stop keeps the file name; it is forgotten only when the data is released, and after
    // the hook has run.
    if (releaseData) musicFile_.clear();
}

void AudioEngine::pauseBackgroundMusic() {
    emitAudio("pausemusic");
    // Only a playing track becomes paused. Pausing a stopped one leaves it stopped, so a later
    // resume cannot mark it as playing, though the event and the hook still go out.
    if (musicState_ == MusicState::Playing) musicState_ = MusicState::Paused;
    onPauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    emitAudio("resumemusic");
    if (musicState_ == MusicState::Paused) musicState_ = MusicState::Playing;
    onResumeMusic();
}

void AudioEngine::rewindBackgroundMusic() {
    // A stopped track stays stopped; a paused one stays paused, at its start.
    if (musicState_ != MusicState::Stopped) onRewindMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // Both must agree: a paused or stopped track answers false without asking musicStillPlaying.
    return musicState_ == MusicState::Playing && musicStillPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // The clamped value is the one stored, traced and passed on, so the three cannot differ.
    musicVolume_ = clampVolume(volume);
    emitAudio(volumeField("musicvolume", musicVolume_));
    onMusicVolume(musicVolume_);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    // The id is taken before the hook runs and returned whatever the hook does, so the numbering
    // depends only on how many effects were asked for.
    const unsigned id = ++lastEffectId_;
    emitAudio(eventFields({"effect", file, loopField(loop), "id=" + std::to_string(id)}));
    onPlayEffect(id, file, loop);
    return id;
}

void AudioEngine::pauseEffect(unsigned id) {
    onPauseEffect(id);
}

void AudioEngine::pauseAllEffects() {
    emitAudio("pauseall");
    onPauseAllEffects();
}

void AudioEngine::resumeEffect(unsigned id) {
    onResumeEffect(id);
}

void AudioEngine::resumeAllEffects() {
    emitAudio("resumeall");
    onResumeAllEffects();
}

void AudioEngine::stopEffect(unsigned id) {
    emitAudio(eventFields({"stop", std::to_string(id)}));
    onStopEffect(id);
}

void AudioEngine::stopAllEffects() {
    emitAudio("stopall");
    onStopAllEffects();
}

void AudioEngine::preloadEffect(const std::string& file) {
    onPreloadEffect(file);
}

void AudioEngine::unloadEffect(const std::string& file) {
    onUnloadEffect(file);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    emitAudio(volumeField("effectsvolume", effectsVolume_));
    onEffectsVolume(effectsVolume_);
}

}  // namespace engine
