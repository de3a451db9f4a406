/*
 * Passes the engine's sound operations on to the Java host, each as one synchronous call through
 * the shared DeviceHost. Arguments travel as a braced list that DeviceHost turns into Java values.
 * The results of the void calls are dropped here, so a missing or throwing host method shows only
 * in DeviceHost's log line. Only the question whether music still plays brings an answer back.
 */
#include "DeviceAudioEngine.h"

namespace quillamore::jni {
namespace {

// Effect ids count up from 1 and stay far below 2^31.
jint javaId(unsigned id) {
    // HostArg has a constructor for jint but none for unsigned, so ids are converted before they
    // enter an argument list.
    return static_cast<jint>(id);
}

}  // namespace

bool DeviceAudioEngine::musicStillPlaying() const {
    // A false from the host passes through; true stands in only for an empty optional.
    return host_->callBoolean(HostMethod::IsMusicPlaying, {}).value_or(true);
}

void DeviceAudioEngine::onPreloadMusic(const std::string& file) {
    host_->callVoid(HostMethod::PreloadMusic, {file});
}

void DeviceAudioEngine::onPlayMusic(const std::string& file, bool loop) {
    host_->callVoid(HostMethod::PlayMusic, {file, loop});
}

void DeviceAudioEngine::onStopMusic(bool releaseData) {
    host_->callVoid(HostMethod::StopMusic, {releaseData});
}

void DeviceAudioEngine::onPauseMusic() {
    host_->callVoid(HostMethod::PauseMusic, {});
}

void DeviceAudioEngine::onResumeMusic() {
    host_->callVoid(HostMethod::ResumeMusic, {});
}

void DeviceAudioEngine::onRewindMusic() {
    host_->callVoid(HostMethod::RewindMusic, {});
}

void DeviceAudioEngine::onMusicVolume(float volume) {
    host_->callVoid(HostMethod::SetMusicVolume, {volume});
}

void DeviceAudioEngine::onPlayEffect(unsigned id, const std::string& file, bool loop) {
    // The order must be that of the signature in DeviceHost.cpp: the values reach Java as untyped
    // jvalues.
    host_->callVoid(HostMethod::PlayEffect, {javaId(id), file, loop});
}

void DeviceAudioEngine::onPauseEffect(unsigned id) {
    host_->callVoid(HostMethod::PauseEffect, {javaId(id)});
}

void DeviceAudioEngine::onPauseAllEffects() {
    host_->callVoid(HostMethod::PauseAllEffects, {});
}

void DeviceAudioEngine::onResumeEffect(unsigned id) {
    host_->callVoid(HostMethod::ResumeEffect, {javaId(id)});
}

void DeviceAudioEngine::onResumeAllEffects() {
    host_->callVoid(HostMethod::ResumeAllEffects, {});
}

void DeviceAudioEngine::onStopEffect(unsigned id) {
    host_->callVoid(HostMethod::StopEffect, {javaId(id)});
}

void DeviceAudioEngine::onStopAllEffects() {
    host_->callVoid(HostMethod::StopAllEffects, {});
}

void DeviceAudioEngine::onPreloadEffect(const std::string& file) {
    host_->callVoid(HostMethod::PreloadEffect, {file});
}

void DeviceAudioEngine::onUnloadEffect(const std::string& file) {
    host_->callVoid(HostMethod::UnloadEffect, {file});
}

void DeviceAudioEngine::onEffectsVolume(float volume) {
    host_->callVoid(HostMethod::SetEffectsVolume, {volume});
}

}  // namespace quillamore::jni
