#pragma once
// SDL_mixer, opened when the sound device is rather than linked: it and the decoders it pulls in
// (FluidSynth, GLib, JACK, Opus, Vorbis…) cost about a fifth of the process's start, and headless
// runs never open a device.

#include <SDL_mixer.h>

namespace engine {

// clang-format off
#define QUILLAMORE_MIXER_FUNCTIONS(X) \
    X(Mix_OpenAudio) \
    X(Mix_CloseAudio) \
    X(Mix_AllocateChannels) \
    X(Mix_LoadWAV) \
    X(Mix_LoadMUS_RW) \
    X(Mix_FreeChunk) \
    X(Mix_FreeMusic) \
    X(Mix_PlayChannel) \
    X(Mix_Playing) \
    X(Mix_GetChunk) \
    X(Mix_Pause) \
    X(Mix_Resume) \
    X(Mix_HaltChannel) \
    X(Mix_Volume) \
    X(Mix_PlayMusic) \
    X(Mix_PlayingMusic) \
    X(Mix_PauseMusic) \
    X(Mix_ResumeMusic) \
    X(Mix_RewindMusic) \
    X(Mix_HaltMusic) \
    X(Mix_VolumeMusic)
// clang-format on

// The functions the audio engine calls, by their own names.
struct MixerLibrary {
#define QUILLAMORE_MIXER_POINTER(name) decltype(&::name) name = nullptr;
    QUILLAMORE_MIXER_FUNCTIONS(QUILLAMORE_MIXER_POINTER)
#undef QUILLAMORE_MIXER_POINTER
};

// Opened once, on the first call; null (with one log line) when SDL_mixer or one of its functions
// cannot be found. Stays loaded for the rest of the process.
const MixerLibrary* mixerLibrary();

}  // namespace engine
