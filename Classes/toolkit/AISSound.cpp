/*
 * Passes each call on to the engine's audio service and keeps no state here, so effect ids,
 * volumes and the current track are the service's concern. The shorter overloads of playEffect,
 * playMusic and stopMusic fill in false for the flag and go through the longer ones.
 */
#include "toolkit/AISSound.h"

#include <engine/services/Services.h>

namespace {
// Looked up afresh on every call; no reference to the service is stored between calls.
engine::AudioEngine& audio() {
    return engine::services().audio();
}
}  // namespace

unsigned AISSound::playEffect(const std::string& file) {
    return playEffect(file, false);
}

// The returned id is what stopEffect, pauseEffect and resumeEffect take to single out this effect.
unsigned AISSound::playEffect(const std::string& file, bool loop) {
    return audio().playEffect(file, loop);
}

void AISSound::stopEffect(unsigned id) {
    audio().stopEffect(id);
}

void AISSound::stopAllEffects() {
    audio().stopAllEffects();
}

void AISSound::pauseEffect(unsigned id) {
    audio().pauseEffect(id);
}

void AISSound::pauseAllEffects() {
    audio().pauseAllEffects();
}

void AISSound::resumeEffect(unsigned id) {
    audio().resumeEffect(id);
}

void AISSound::resumeAllEffects() {
    audio().resumeAllEffects();
}

void AISSound::preloadEffect(const std::string& file) {
    audio().preloadEffect(file);
}

void AISSound::unloadEffect(const std::string& file) {
    audio().unloadEffect(file);
}

void AISSound::applyPreloadMusic(const std::string& file) {
    audio().preloadBackgroundMusic(file);
}

void AISSound::playMusic(const std::string& file) {
    playMusic(file, false);
}

void AISSound::playMusic(const std::string& file, bool loop) {
    audio().playBackgroundMusic(file, loop);
}

void AISSound::stopMusic() {
    stopMusic(false);
}

void AISSound::stopMusic(bool release) {
    audio().stopBackgroundMusic(release);
}

void AISSound::pauseMusic() {
    audio().pauseBackgroundMusic();
}

void AISSound::resumeMusic() {
    audio().resumeBackgroundMusic();
}

void AISSound::rewindMusic() {
    audio().rewindBackgroundMusic();
}

// Asks whether music could play, unlike checkMusicPlaying, which asks whether it is playing now.
bool AISSound::checkPlayMusic() {
    return audio().willPlayBackgroundMusic();
}

bool AISSound::checkMusicPlaying() {
    return audio().isBackgroundMusicPlaying();
}

// The value is passed on as given; no clamping takes place here.
void AISSound::applyMusicVolume(float volume) {
    audio().setBackgroundMusicVolume(volume);
}

void AISSound::applyEffectsVolume(float volume) {
    audio().setEffectsVolume(volume);
}

float AISSound::fetchMusicVolume() {
    return audio().getBackgroundMusicVolume();
}

float AISSound::fetchEffectsVolume() {
    return audio().getEffectsVolume();
}
