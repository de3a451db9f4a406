/*
 * Plays music and effects through SDL_mixer, or stays silent when the library or the device is
 * unavailable. Files are loaded on first use: effects stay in chunks_ until unloaded, while music_
 * holds a single track. channelOwners_ records which effect id last started on each mixer channel,
 * so later calls can find it by id. Every path to the mixer depends on the device being open.
 */
#include "MixerLibrary.h"

#include <engine/services/Log.h>
#include <engine/services/SdlAudioEngine.h>

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {

constexpr int kChannels = 32;

// Only called with the device open, which needs the library loaded.
const MixerLibrary& mixer() {
    return *mixerLibrary();
}

int mixerVolume(float volume) {
    // Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

void SdlAudioEngine::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    mixer().Mix_FreeChunk(chunk);
}
void SdlAudioEngine::MusicDeleter::operator()(Mix_Music* music) const {
    mixer().Mix_FreeMusic(music);
}

SdlAudioEngine::SdlAudioEngine(std::function<std::string(const std::string&)> resolvePath, bool openDevice)
    : resolvePath_(std::move(resolvePath)) {
    // The order matters: with openDevice false the library is not even loaded.
    if (!openDevice || !mixerLibrary()) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("Audio: no audio device (%s); sound is off", SDL_GetError());
        return;
    }
    if (mixer().Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("Audio: no audio device (%s); sound is off", Mix_GetError());
        // Balances the SDL_InitSubSystem above, because the destructor does nothing when
        // deviceOpen_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    deviceOpen_ = true;
    mixer().Mix_AllocateChannels(kChannels);
    // 0 marks a channel without an owner.
    channelOwners_.assign(kChannels, 0);
}

SdlAudioEngine::~SdlAudioEngine() {
    if (!deviceOpen_) return;
    mixer().Mix_HaltChannel(-1);
    mixer().Mix_HaltMusic();
    // Chunks and music are freed here, after playback halts and before the mixer closes. Left to
    // the members' own destructors, they would be freed after Mix_CloseAudio.
    chunks_.clear();
    music_.reset();
    mixer().Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioEngine::reportLoadFailure(const char* what, const std::string& file) {
    // One line per file: a missing sound played on every tap would flood the log.
    if (reportedFailures_.insert(file).second)
        log("Audio: cannot load %s %s (%s)", what, file.c_str(), Mix_GetError());
}

Mix_Chunk* SdlAudioEngine::chunkFor(const std::string& file) {
    if (!deviceOpen_) return nullptr;
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second.get();
    const std::string path = resolvePath_ ? resolvePath_(file) : file;
    Mix_Chunk* chunk = mixer().Mix_LoadWAV(path.c_str());
    if (!chunk) {
        reportLoadFailure("effect", file);
        return nullptr;
    }
    // Only successful loads are kept, so a file that failed is tried again at the next call.
    chunks_[file].reset(chunk);
    return chunk;
}

Mix_Music* SdlAudioEngine::musicFor(const std::string& file) {
    if (!deviceOpen_) return nullptr;
    if (music_ && musicLoadedFile_ == file) return music_.get();
    // The old track is stopped and freed before the new one loads, so a failed load leaves no
    // music at all. Clearing the name keeps it in step with music_.
    mixer().Mix_HaltMusic();
    music_.reset();
    musicLoadedFile_.clear();
    const std::string path = resolvePath_ ? resolvePath_(file) : file;
    // By content, not by extension: Mix_LoadMUS trusts ".mp3" and refuses the WAV data such a file may hold.
    music_.reset(mixer().Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), 1));
    if (!music_) {
        reportLoadFailure("music", file);
        return nullptr;
    }
    musicLoadedFile_ = file;
    return music_.get();
}

int SdlAudioEngine::channelOf(unsigned id) const {
    for (int channel = 0; channel < static_cast<int>(channelOwners_.size()); ++channel) {
        // An effect that ends by itself leaves its id behind, so the mixer has the last word. A
        // paused channel still counts as playing, which lets onResumeEffect find it. Without a
        // device the list is empty and the mixer is not touched.
        if (channelOwners_[channel] == id) return mixer().Mix_Playing(channel) ? channel : -1;
    }
    return -1;
}

bool SdlAudioEngine::musicStillPlaying() const {
    // Silent engines keep the state they were told; with a device a finite track ends by itself.
    return !deviceOpen_ || mixer().Mix_PlayingMusic() != 0;
}

void SdlAudioEngine::onPreloadMusic(const std::string& file) {
    musicFor(file);
}

void SdlAudioEngine::onPlayMusic(const std::string& file, bool loop) {
    if (Mix_Music* music = musicFor(file)) {
        mixer().Mix_VolumeMusic(mixerVolume(getBackgroundMusicVolume()));
        // -1 repeats without end, 0 plays once; effects use the same values.
        mixer().Mix_PlayMusic(music, loop ? -1 : 0);
    }
}

void SdlAudioEngine::onStopMusic(bool releaseData) {
    if (!deviceOpen_) return;
    mixer().Mix_HaltMusic();
    if (releaseData) {
        // Freed only after the halt above. The next play loads the file again.
        music_.reset();
        musicLoadedFile_.clear();
    }
}

void SdlAudioEngine::onPauseMusic() {
    if (deviceOpen_) mixer().Mix_PauseMusic();
}

void SdlAudioEngine::onResumeMusic() {
    if (deviceOpen_) mixer().Mix_ResumeMusic();
}

void SdlAudioEngine::onRewindMusic() {
    if (deviceOpen_ && music_) mixer().Mix_RewindMusic();
}

void SdlAudioEngine::onMusicVolume(float volume) {
    if (deviceOpen_) mixer().Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudioEngine::onPlayEffect(unsigned id, const std::string& file, bool loop) {
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return;
    const int channel = mixer().Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelOwners_.size())) return;  // every channel busy
    // The volume can only be set now, as the mixer picks the channel while starting the sound. The
    // owner recorded next replaces that of an effect that ended here earlier.
    mixer().Mix_Volume(channel, mixerVolume(getEffectsVolume()));
    channelOwners_[channel] = id;
}

void SdlAudioEngine::onPauseEffect(unsigned id) {
    if (int channel = channelOf(id); channel >= 0) mixer().Mix_Pause(channel);
}

void SdlAudioEngine::onPauseAllEffects() {
    if (deviceOpen_) mixer().Mix_Pause(-1);
}

void SdlAudioEngine::onResumeEffect(unsigned id) {
    if (int channel = channelOf(id); channel >= 0) mixer().Mix_Resume(channel);
}

void SdlAudioEngine::onResumeAllEffects() {
    if (deviceOpen_) mixer().Mix_Resume(-1);
}

void SdlAudioEngine::onStopEffect(unsigned id) {
    if (int channel = channelOf(id); channel >= 0) {
        mixer().Mix_HaltChannel(channel);
        channelOwners_[channel] = 0;
    }
}

void SdlAudioEngine::onStopAllEffects() {
    if (!deviceOpen_) return;
    mixer().Mix_HaltChannel(-1);
    channelOwners_.assign(channelOwners_.size(), 0);
}

void SdlAudioEngine::onPreloadEffect(const std::string& file) {
    chunkFor(file);
}

void SdlAudioEngine::onUnloadEffect(const std::string& file) {
    auto it = chunks_.find(file);
    // chunks_ is filled only with the device open, so getting past this line means the mixer may
    // be used.
    if (it == chunks_.end()) return;
    // A chunk must not be freed while a channel still plays it.
    for (int channel = 0; channel < static_cast<int>(channelOwners_.size()); ++channel) {
        if (mixer().Mix_GetChunk(channel) == it->second.get()) {
            mixer().Mix_HaltChannel(channel);
            channelOwners_[channel] = 0;
        }
    }
    chunks_.erase(it);
}

void SdlAudioEngine::onEffectsVolume(float volume) {
    // Channel -1 means all of them, so effects already playing change too.
    if (deviceOpen_) mixer().Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace engine
