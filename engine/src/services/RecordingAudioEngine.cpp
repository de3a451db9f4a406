/*
 * Audio engine that makes no sound: it tracks effects by id with their paused state, and the
 * preloaded files. Time plays no part, so an effect without loop does not end by itself and stays
 * in the table until something removes it.
 */
#include <engine/services/RecordingAudioEngine.h>

#include <iterator>

namespace engine {

// An unknown id is neither playing nor paused, so this is not the opposite of isEffectPaused.
bool RecordingAudioEngine::isEffectPlaying(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && !it->second.paused;
}

bool RecordingAudioEngine::isEffectPaused(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.paused;
}

void RecordingAudioEngine::onStopMusic(bool releaseData) {
    // Relies on currentMusicFile still naming the track being stopped.
    if (releaseData) preloadedMusic_.erase(currentMusicFile());
}

void RecordingAudioEngine::onPlayEffect(unsigned id, const std::string& file, bool loop) {
    effects_[id] = Effect{file, loop, false};
}

void RecordingAudioEngine::onPauseEffect(unsigned id) {
    if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = true;
}

void RecordingAudioEngine::onPauseAllEffects() {
    // Touches only effects already in the table; one played later starts unpaused.
    for (auto& [id, effect] : effects_) effect.paused = true;
}

void RecordingAudioEngine::onResumeEffect(unsigned id) {
    if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = false;
}

void RecordingAudioEngine::onResumeAllEffects() {
    for (auto& [id, effect] : effects_) effect.paused = false;
}

void RecordingAudioEngine::onUnloadEffect(const std::string& file) {
    // Unloading a sound silences every effect still playing it, as on a device.
    preloadedEffects_.erase(file);
    std::erase_if(effects_, [&](const auto& entry) { return entry.second.file == file; });
}

}  // namespace engine
