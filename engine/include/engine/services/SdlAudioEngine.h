#pragma once
// Audio over SDL_mixer. Without an audio device it logs one line and carries on silently, keeping ids and
// state, so a machine without sound plays the game exactly as one with it.

#include <engine/services/AudioEngine.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudioEngine : public AudioEngine {
public:
    // resolvePath turns a plain asset name into the path to load; openDevice false keeps the engine silent.
    explicit SdlAudioEngine(std::function<std::string(const std::string&)> resolvePath,
                            bool openDevice = true);
    ~SdlAudioEngine() override;

    bool hasDevice() const { return deviceOpen_; }

protected:
    bool canPlay() const override { return deviceOpen_; }
    bool musicStillPlaying() const override;
    void onPreloadMusic(const std::string& file) override;
    void onPlayMusic(const std::string& file, bool loop) override;
    void onStopMusic(bool releaseData) override;
    void onPauseMusic() override;
    void onResumeMusic() override;
    void onRewindMusic() override;
    void onMusicVolume(float volume) override;
    void onPlayEffect(unsigned id, const std::string& file, bool loop) override;
    void onPauseEffect(unsigned id) override;
    void onPauseAllEffects() override;
    void onResumeEffect(unsigned id) override;
    void onResumeAllEffects() override;
    void onStopEffect(unsigned id) override;
    void onStopAllEffects() override;
    void onPreloadEffect(const std::string& file) override;
    void onUnloadEffect(const std::string& file) override;
    void onEffectsVolume(float volume) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(Mix_Music* music) const;
    };

    Mix_Chunk* chunkFor(const std::string& file);
    Mix_Music* musicFor(const std::string& file);
    // The mixer channel still playing effect id, or -1 (channels are reused by later effects).
    int channelOf(unsigned id) const;
    void reportLoadFailure(const char* what, const std::string& file);

    std::function<std::string(const std::string&)> resolvePath_;
    bool deviceOpen_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::unique_ptr<Mix_Music, MusicDeleter> music_;
    std::string musicLoadedFile_;
    std::vector<unsigned> channelOwners_;  // effect id per mixer channel, 0 when free
    std::set<std::string> reportedFailures_;
};

}  // namespace engine
