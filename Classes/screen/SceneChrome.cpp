/*
 * Supplies the controls that scenes attach to their own layer: the language button, the popup it
 * can open and the host back hook. The button and the hook keep the caller's function and run it
 * only when tapped or called, so a replacement scene is not built until it is needed.
 */
#include "screen/SceneChrome.h"

#include "app/HostBridge.h"
#include "app/MessageBridge.h"
#include "screen/DesignSpace.h"
#include "screen/LanguageSelection.h"
#include "toolkit/AISSound.h"

#include <engine/base/Director.h>
#include <engine/scene/Menu.h>
#include <engine/services/Log.h>

#include <string>
#include <utility>

namespace quillamore {

engine::MenuItemImage* addLanguageButton(engine::Layer* layer, float offsetX, float offsetY,
                                         std::function<void()> onTap, int zOrder) {
    const DesignSpace space = DesignSpace::current();
    // The lambda drops the sender the menu passes, and an empty onTap makes the tap do nothing.
    engine::MenuItemImage* item = engine::MenuItemImage::create(kLanguageButtonImage, kLanguageButtonImage,
                                                                [tap = std::move(onTap)](engine::Ref*) {
                                                                    if (tap) tap();
                                                                });
    if (!item) return nullptr;
    item->setScale(space.meanScale);
    // The menu stays at the window centre, so this is an offset from there: (300, 400) becomes
    // (125, 187.5) in a 320 x 480 window.
    item->setPosition(space.point(offsetX, offsetY));
    engine::Menu* menu = engine::Menu::createWithItem(item);
    if (!menu) return nullptr;
    layer->addChild(menu, zOrder);
    return item;
}

void openLanguageSelection(engine::Layer* layer) {
    AISSound::playEffect(kButtonClickSound);
    if (LanguageSelection* selection = LanguageSelection::create())
        layer->addChild(selection, kLanguageSelectionZOrder);
}

void registerHostBackHook(engine::Layer* layer, std::function<engine::Scene*()> makeScene) {
    // Removing the group first leaves the newest layer's handler as the only one registered here.
    MessageBridge::removeGroup(kHostBackGroup);
    MessageBridge::registerSelector(kHostBackGroup, kHostBackSelector, layer,
                                    [make = std::move(makeScene)](engine::Node*, const std::string&) {
                                        AISSound::stopAllEffects();
                                        // With an empty function or a null scene the running scene
                                        // stays, yet the effects are already stopped and the log
                                        // line is still written.
                                        if (engine::Scene* scene = make ? make() : nullptr)
                                            engine::Director::getInstance()->replaceScene(scene);
                                        engine::log("Tested OK");
                                    });
}

void registerHostBackHook(engine::Layer* layer, ScreenId back) {
    registerHostBackHook(layer, [back] { return makeScreen(back); });
}

void forwardBackKeyToHost() {
    HostBridge::getInstance();
}

}  // namespace quillamore
