#include "app/GameApplication.h"

#include "app/GameState.h"
#include "app/ScreenTable.h"
#include "toolkit/AISSound.h"

#include <engine/base/Director.h>
#include <engine/services/Services.h>

#include <memory>

namespace quillamore {

namespace {

constexpr float kDesignWidth = 320;
constexpr float kDesignHeight = 480;

constexpr const char* kBackgroundMusic = "BG.mp3";

void startBackgroundMusic() {
    AISSound::playMusic(kBackgroundMusic, true);
    AISSound::applyMusicVolume(1.0f);
}

std::unique_ptr<GameApplication>& sharedSlot() {
    static std::unique_ptr<GameApplication> application;
    return application;
}

}  // namespace

GameApplication* GameApplication::sharedApplication() {
    return sharedSlot().get();
}

GameApplication& GameApplication::createShared() {
    std::unique_ptr<GameApplication>& slot = sharedSlot();
    // Plain new, because the constructor is private and std::make_unique could not reach it.
    if (!slot) slot.reset(new GameApplication());
    return *slot;
}

void GameApplication::destroyShared() {
    sharedSlot().reset();
}

bool GameApplication::applicationDidFinishLaunching() {
    resolveLanguageID();
    mainsound = 1;

    engine::Director* director = engine::Director::getInstance();
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight);
    director->runWithScene(makeScreen(ScreenId::MainMenu));

    if (mainsound == 1 && tempsound != 1) startBackgroundMusic();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    // With mainsound 0 the audio engine is left alone; the animation stops either way.
    if (mainsound == 1) {
        engine::AudioEngine& audio = engine::services().audio();
        audio.pauseBackgroundMusic();
        audio.pauseAllEffects();
    }
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    if (mainsound == 1) {
        engine::AudioEngine& audio = engine::services().audio();
        audio.resumeBackgroundMusic();
        audio.resumeAllEffects();
    }
}

}  // namespace quillamore
