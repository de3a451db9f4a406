#pragma once
// Background music (one track) and sound effects with ids. The public calls keep the shared state
// (music, volumes, effect ids) and emit the "audio" events; implementations only drive a device.

#include <string>

namespace engine {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // --- background music
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    // Whether music can actually be heard (a device is open).
    bool willPlayBackgroundMusic() const { return canPlay(); }
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);  // clamped to 0..1

    // --- effects; ids start at 1 and increase, also when nothing can be heard
    unsigned playEffect(const std::string& file, bool loop = false);
    void pauseEffect(unsigned id);
    void pauseAllEffects();
    void resumeEffect(unsigned id);
    void resumeAllEffects();
    void stopEffect(unsigned id);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);  // clamped to 0..1

    const std::string& currentMusicFile() const { return musicFile_; }
    bool isMusicLooping() const { return musicLoop_; }
    bool isMusicPaused() const { return musicState_ == MusicState::Paused; }

protected:
    AudioEngine() = default;

    virtual bool canPlay() const = 0;
    // Asked only while the shared state says the music plays: a finite track may have ended.
    virtual bool musicStillPlaying() const = 0;
    virtual void onPreloadMusic(const std::string& file) = 0;
    virtual void onPlayMusic(const std::string& file, bool loop) = 0;
    virtual void onStopMusic(bool releaseData) = 0;
    virtual void onPauseMusic() = 0;
    virtual void onResumeMusic() = 0;
    virtual void onRewindMusic() = 0;
    virtual void onMusicVolume(float volume) = 0;
    virtual void onPlayEffect(unsigned id, const std::string& file, bool loop) = 0;
    virtual void onPauseEffect(unsigned id) = 0;
    virtual void onPauseAllEffects() = 0;
    virtual void onResumeEffect(unsigned id) = 0;
    virtual void onResumeAllEffects() = 0;
    virtual void onStopEffect(unsigned id) = 0;
    virtual void onStopAllEffects() = 0;
    virtual void onPreloadEffect(const std::string& file) = 0;
    virtual void onUnloadEffect(const std::string& file) = 0;
    virtual void onEffectsVolume(float volume) = 0;

private:
    enum class MusicState { Stopped, Playing, Paused };

    std::string musicFile_;
    bool musicLoop_ = false;
    MusicState musicState_ = MusicState::Stopped;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    unsigned lastEffectId_ = 0;
};

}  // namespace engine
