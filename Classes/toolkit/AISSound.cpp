#include "toolkit/AISSound.h"

#include <engine/services/Services.h>

namespace {
engine::AudioEngine& audio() {
    return engine::services().audio();
}
}  // namespace

unsigned AISSound::playEffect(const std::string& file) {
    return playEffect(file, false);
}

unsigned AISSound::playEffect(const std::string& file, bool loop) {
    return audio().playEffect(file, loop);
}

void AISSound::stopEffect(unsigned id) {
    audio().stopEffect(id);
}

void AISSound::stopAllEffects() {
    audio().stopAllEffects();
}

void AISSound::playMusic(const std::string& file) {
    playMusic(file, false);
}

void AISSound::playMusic(const std::string& file, bool loop) {
    audio().playBackgroundMusic(file, loop);
}

void AISSound::applyMusicVolume(float volume) {
    audio().setBackgroundMusicVolume(volume);
}

void AISSound::applyEffectsVolume(float volume) {
    audio().setEffectsVolume(volume);
}
