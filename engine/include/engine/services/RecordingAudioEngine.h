/*
 * Keeps sound state in plain containers: the playback hooks update a map of effects by id and two
 * sets of preloaded file names, and the public accessors read these back. The music hooks for
 * play, pause, resume, rewind and volume are empty, so nothing about them is recorded here.
 */
#pragma once
// Audio that touches no device: it only keeps what would be playing, for tests and headless runs.

#include <engine/services/AudioEngine.h>

#include <map>
#include <set>
#include <string>

namespace engine {

class RecordingAudioEngine : public AudioEngine {
public:
    struct Effect {
        std::string file;
        bool loop = false;
        bool paused = false;
    };

    // Effects started and not stopped; with no clock, a one-shot effect counts as playing until stopped.
    const std::map<unsigned, Effect>& effects() const { return effects_; }
    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;
    const std::set<std::string>& preloadedEffects() const { return preloadedEffects_; }
    const std::set<std::string>& preloadedMusic() const { return preloadedMusic_; }

protected:
    bool canPlay() const override { return true; }
    // No clock means no end of track to notice, so music counts as still playing whenever this is
    // asked.
    bool musicStillPlaying() const override { return true; }
    // A set, so preloading the same file twice leaves one entry.
    void onPreloadMusic(const std::string& file) override { preloadedMusic_.insert(file); }
    void onPlayMusic(const std::string&, bool) override {}
    void onStopMusic(bool releaseData) override;
    void onPauseMusic() override {}
    void onResumeMusic() override {}
    void onRewindMusic() override {}
    void onMusicVolume(float) override {}
    void onPlayEffect(unsigned id, const std::string& file, bool loop) override;
    void onPauseEffect(unsigned id) override;
    void onPauseAllEffects() override;
    void onResumeEffect(unsigned id) override;
    void onResumeAllEffects() override;
    // Erasing an id that is not in the map does nothing, so stopping an effect twice is harmless.
    void onStopEffect(unsigned id) override { effects_.erase(id); }
    void onStopAllEffects() override { effects_.clear(); }
    void onPreloadEffect(const std::string& file) override { preloadedEffects_.insert(file); }
    void onUnloadEffect(const std::string& file) override;
    void onEffectsVolume(float) override {}

private:
    std::map<unsigned, Effect> effects_;
    std::set<std::string> preloadedEffects_;
    std::set<std::string> preloadedMusic_;
};

}  // namespace engine
