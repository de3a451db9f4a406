#pragma once
// Sound for the scenes, over the engine's audio service: one music track and effects with ids.

#include <string>

struct AISSound {
    // --- effects
    // Plays once; the effect's id.
    static unsigned playEffect(const std::string& file);
    static unsigned playEffect(const std::string& file, bool loop);
    static void stopEffect(unsigned id);
    static void stopAllEffects();
    static void pauseEffect(unsigned id);
    static void pauseAllEffects();
    static void resumeEffect(unsigned id);
    static void resumeAllEffects();
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);

    // --- music
    static void applyPreloadMusic(const std::string& file);
    // Replaces whatever music plays; without the flag it plays once.
    static void playMusic(const std::string& file);
    static void playMusic(const std::string& file, bool loop);
    // Keeps the track's data unless release is true.
    static void stopMusic();
    static void stopMusic(bool release);
    static void pauseMusic();
    static void resumeMusic();
    static void rewindMusic();
    // Whether music can be heard at all (an audio device is open).
    static bool checkPlayMusic();
    static bool checkMusicPlaying();

    // --- volumes, 0.0 to 1.0
    static void applyMusicVolume(float volume);
    static void applyEffectsVolume(float volume);
    static float fetchMusicVolume();
    static float fetchEffectsVolume();
};
