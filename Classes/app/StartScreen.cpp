/*
 * Builds a scene of one layer, with its background stretched from the design size to the window,
 * and ties a host message to a change of scene. The message handler ignores the layer it is given
 * and works through the director, so its effect does not depend on this screen's state.
 */
#include "app/StartScreen.h"

#include "app/FirstScene.h"
#include "app/HostBridge.h"
#include "app/MessageBridge.h"
#include "toolkit/AISSound.h"

#include <engine/base/Director.h>
#include <engine/scene/Sprite.h>
#include <engine/services/Log.h>

#include <string>

namespace quillamore {

namespace {

constexpr float kDesignWidth = 768, kDesignHeight = 1024;
constexpr const char* kSelectorGroup = "HelloWorldSelectors";
constexpr const char* kBackSelector = "ChangeLabelSelector";

}  // namespace

StartScreen* StartScreen::create() {
    return engine::createAutoreleased<StartScreen>();
}

engine::Scene* StartScreen::scene() {
    engine::Scene* scene = engine::Scene::create();
    StartScreen* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

bool StartScreen::init() {
    if (!Layer::init()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Each axis has its own factor: a 1536 by 2048 window gives 2 and 2, which moves the
    // background's centre from (384, 512) to (768, 1024).
    const float sx = win.width / kDesignWidth, sy = win.height / kDesignHeight;

    engine::Sprite* background = engine::Sprite::create(kBackground);
    if (!background) return false;
    background->setPosition(384 * sx, 512 * sy);
    background->setScale(sx, sy);
    addChild(background);

    setKeypadEnabled(true);
    // Registration comes after the steps that can fail, so a failed init leaves no handler behind.
    registerHostBackHook();
    return true;
}

void StartScreen::keyBackClicked() {
    HostBridge::getInstance();
}

void StartScreen::registerHostBackHook() {
    // Clearing the group first keeps a rebuilt screen from adding its handler beside the earlier
    // screen's.
    MessageBridge::removeGroup(kSelectorGroup);
    MessageBridge::registerSelector(kSelectorGroup, kBackSelector, this,
                                    [](engine::Node* target, const std::string& params) {
                                        (void)target;
                                        (void)params;
                                        AISSound::stopAllEffects();
                                        engine::Director::getInstance()->replaceScene(createFirstScene());
                                        engine::log("Tested OK");
                                    });
}

}  // namespace quillamore
