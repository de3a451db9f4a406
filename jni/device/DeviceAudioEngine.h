#pragma once
// Sound through the host: every device call goes to the services object with the engine's effect ids.
// Whether a finite track still plays is the host's to say.

#include "DeviceHost.h"

#include <engine/services/AudioEngine.h>

#include <memory>

namespace quillamore::jni {

class DeviceAudioEngine : public engine::AudioEngine {
public:
    explicit DeviceAudioEngine(std::shared_ptr<DeviceHost> host) : host_(std::move(host)) {}

protected:
    bool canPlay() const override { return true; }
    // A host that cannot say is taken to keep playing, as the engine's own state says.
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
    std::shared_ptr<DeviceHost> host_;
};

}  // namespace quillamore::jni
