/*
 * Builds the language popup out of one-item menus and acts on taps by the sender's tag alone. init
 * gives the background, the close item and each language item the same call-back,
 * Button_TouchMethod, which passes the tag to close or to chooseLanguage. Closing only moves the
 * layer away, while choosing also stores the language, tells the host and replaces the running
 * scene. The touch overrides merely track and log a point and play no part in the choice.
 */
#include "screen/LanguageSelection.h"

#include "app/CurrentLanguage.h"
#include "app/GameState.h"
#include "app/HostBridge.h"
#include "app/Languages.h"
#include "app/PersistedKeys.h"
#include "app/ScreenTable.h"
#include "screen/Screen.h"

#include <engine/base/Director.h>
#include <engine/input/Touch.h>
#include <engine/scene/Menu.h>
#include <engine/scene/MenuItem.h>
#include <engine/scene/Sprite.h>
#include <engine/services/Log.h>

#include <cstdio>
#include <string>

namespace quillamore {

namespace {

// A var_chk_screen value: a menu screen is on display.
constexpr int kMenuScreen = 1;

// The longest name in the table, "Language_10.png", takes 15 characters and fits the buffer;
// snprintf would cut a longer one short rather than overrun.
std::string languageImage(int tag) {
    char name[32];
    std::snprintf(name, sizeof name, LanguageSelection::kLanguageImageFormat, tag);
    return name;
}

std::string decimal(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

}  // namespace

LanguageSelection* LanguageSelection::create() {
    return engine::createAutoreleased<LanguageSelection>();
}

engine::Scene* LanguageSelection::scene() {
    return sceneWith<LanguageSelection>();
}

bool LanguageSelection::init() {
    if (!Layer::init()) return false;

    HostBridge::hideMore();
    engine::Director::getInstance()->purgeCachedData();
    setTouchEnabled(true);

    // Must be set before the first addMenuAt call, which maps its design position through it.
    space = DesignSpace::current();
    const engine::SEL_MenuHandler onTap = menu_selector(LanguageSelection::Button_TouchMethod);

    // Covers the whole window, so its menu claims (and swallows) every touch meant for the scene below.
    backgroundItem = engine::MenuItemImage::create(kBackgroundImage, kBackgroundImage, this, onTap);
    if (!backgroundItem) return false;
    backgroundItem->setTag(kBackgroundTag);
    backgroundItem->setScale(space.scaleX, space.scaleY);
    engine::Sprite* box = engine::Sprite::create(kBoxImage);
    if (!box) return false;
    const engine::Size backgroundSize = backgroundItem->getContentSize();
    // The box is a child of the background, so its centre is given in the background's own
    // unscaled size, and it inherits the separate x and y scales set above.
    box->setPosition(backgroundSize.width / 2, backgroundSize.height / 2);
    backgroundItem->addChild(box);
    backgroundMenu = addMenuAt(backgroundItem, kBackgroundMenuPosition);
    if (!backgroundMenu) return false;

    closeItem = engine::MenuItemImage::create(kCloseImage, kCloseImage, this, onTap);
    if (!closeItem) return false;
    closeItem->setTag(kCloseTag);
    closeItem->setScale(space.meanScale);
    closeMenu = addMenuAt(closeItem, kCloseMenuPosition);
    if (!closeMenu) return false;

    for (std::size_t i = 0; i < kLanguageButtons.size(); ++i) {
        const LanguageButton& button = kLanguageButtons[i];
        const std::string image = languageImage(button.tag);
        engine::MenuItemImage* item = engine::MenuItemImage::create(image, image, this, onTap);
        if (!item) return false;
        item->setTag(button.tag);
        // Uniform, so the pictures keep their proportions: in a 320 x 480 window 0.4427 * 0.6
        // gives about 0.266.
        item->setScale(space.meanScale * kLanguageScaleFactor);
        languageItems[i] = item;
        languageMenus[i] = addMenuAt(item, button.position);
        if (!languageMenus[i]) return false;
    }
    return true;
}

engine::Menu* LanguageSelection::addMenuAt(engine::MenuItemImage* item, engine::Vec2 designPosition) {
    engine::Menu* menu = engine::Menu::createWithItem(item);
    if (!menu) return nullptr;
    // A menu starts at the window centre; this one sits at its own point with the item at its origin.
    menu->setPosition(space.point(designPosition));
    item->setPosition(0, 0);
    addChild(menu, 0);
    return menu;
}

void LanguageSelection::Button_TouchMethod(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // The background's tag, 1000, is neither the close tag nor within 0 to 10, so a tap beside the
    // buttons changes nothing.
    const int tag = node->getTag();
    if (tag == kCloseTag) {
        close();
    } else if (tag >= 0 && tag < kLanguageCount) {
        chooseLanguage(tag);
    }
    // The background (and anything else) only swallows the touch.
}

void LanguageSelection::close() {
    // Undoes the hideMore of init, but only over a menu screen; over any other screen it stays
    // hidden.
    if (var_chk_screen == kMenuScreen) HostBridge::showMore();
    setPosition(kParkedPosition);
}

// The order matters: the choice is stored before currentLanguageNumber reads it back, and the main
// menu is built last so that it comes up in the new language. If makeScreen returns null, the
// running scene stays with the popup parked, though the language has already been changed.
void LanguageSelection::chooseLanguage(int tag) {
    LanguageID = tag;
    storeBool(kKeyUseLocalAppLanguage, true);
    storeInteger(kKeyLocalLanguageCode, tag);
    setPosition(kParkedPosition);
    HostBridge::call_multilang(decimal(tag));
    storeInteger(kKeyLanguageSetManually, 1);
    var_lang_set = tag;
    storeInteger(kKeyLanguageTag, tag);
    // Refreshes isLanguage and var_lang_set from what was just stored.
    currentLanguageNumber();
    if (engine::Scene* menu = makeScreen(ScreenId::MainMenu))
        engine::Director::getInstance()->replaceScene(menu);
}

void LanguageSelection::touchesBegan(const std::vector<engine::Touch*>& touches) {
    // An empty set leaves touchPoint at its earlier value.
    firstTouchLocation(touches, touchPoint);
}

void LanguageSelection::touchesMoved(const std::vector<engine::Touch*>& touches) {
    firstTouchLocation(touches, touchPoint);
}

void LanguageSelection::touchesEnded(const std::vector<engine::Touch*>& touches) {
    (void)touches;
    // Logs the point kept from the last began or moved event, since the ended touches are not
    // read.
    engine::log("X==%f ,%f", touchPoint.x, touchPoint.y);
}

}  // namespace quillamore
