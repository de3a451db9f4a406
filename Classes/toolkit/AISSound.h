#pragma once
// Sound for the scenes, over the engine's audio service: one music track and effects with ids.

#include <string>

struct AISSound {
    // Plays once; the effect's id.
    static unsigned playEffect(const std::string& file);
    static unsigned playEffect(const std::string& file, bool loop);
    static void stopEffect(unsigned id);
    static void stopAllEffects();

    // Replaces whatever music plays; without the flag it plays once.
    static void playMusic(const std::string& file);
    static void playMusic(const std::string& file, bool loop);

    // 0.0 to 1.0.
    static void applyMusicVolume(float volume);
    static void applyEffectsVolume(float volume);
};
