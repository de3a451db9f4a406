/*
 * Builds a room's buttons and settings popup once, then switches between them by moving, hiding
 * and disabling nodes instead of making them anew. Taps on the items made by addItem go to the
 * handler the room passes in, which in turn calls openPopup, closePopup or switchSound. build has
 * to run first, since the other methods work on the pointers it stores, and a pointer left null is
 * skipped.
 */
#include "room/RoomFrame.h"

#include "app/GameState.h"
#include "screen/SceneChrome.h"
#include "toolkit/AISButton.h"
#include "toolkit/AISButtonImage.h"
#include "toolkit/AISSound.h"

#include <engine/scene/Layer.h>
#include <engine/scene/MenuItem.h>
#include <engine/services/Services.h>

#include <utility>

namespace quillamore {
namespace {

constexpr int kFrameZ = 100;
constexpr int kBackToRoomsZ = 101;
constexpr int kPopupZ = 200;

// The popup's items sit at window-point offsets from the centre, not scaled.
constexpr engine::Vec2 kPopupBackToRoomsOffset{-95, 20};
constexpr engine::Vec2 kSoundSwitchOffset{95, 20};
constexpr engine::Vec2 kCloseOffset{0, -70};
constexpr float kPopupBoxScaleY = 0.5f;
// Where the frame buttons wait while the popup is open, as a window offset.
constexpr engine::Vec2 kParkedOffset{10000, 10000};

// An item whose normal and selected pictures are the same, alone in a menu added to the room.
AISButtonImage* addItem(engine::Layer* room, const char* picture, int tag, engine::Vec2 offset, int z,
                        engine::Ref* target, engine::SEL_MenuHandler setting, AISButton** menuOut = nullptr) {
    AISButtonImage* item = AISButtonImage::imageAdd(picture, picture, target, setting);
    // A missing item or menu ends the call with nothing added to the room. menuOut is then left
    // untouched, so the caller's menu pointer keeps its earlier null.
    if (!item) return nullptr;
    item->setTag(tag);
    item->setPosition(offset);
    AISButton* menu = AISButton::btnAdd(item, nullptr);
    if (!menu) return nullptr;
    room->addChild(menu, z);
    if (menuOut) *menuOut = menu;
    return item;
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setMenuEnabled(AISButton* menu, bool enabled) {
    if (menu) menu->setEnabled(enabled);
}

}  // namespace

void RoomFrame::build(engine::Layer* room, const FrameLayout& layout, const DesignSpace& space,
                      engine::Ref* target, engine::SEL_MenuHandler setting,
                      std::function<void()> onLanguage) {
    layout_ = layout;
    space_ = space;
    const auto frameOffset = [&](engine::Vec2 design) { return space.point(design); };

    settings_ = addItem(room, "setting.png", kSettingsTag, frameOffset(layout.settings), kFrameZ, target,
                        setting, &settingsMenu_);
    backToRooms_ = addItem(room, "menu.png", kBackToRoomsTag, frameOffset(layout.backToRooms), kBackToRoomsZ,
                           target, setting);
    language_ = addLanguageButton(room, layout.language.x, layout.language.y, std::move(onLanguage));
    if (language_) language_->setTag(layout.languageTag);
    // The buttons have different types, so each is cast to the shared base to go through one loop.
    // The popup's items are left out and keep their own scale.
    for (engine::MenuItem* button :
         {static_cast<engine::MenuItem*>(settings_), static_cast<engine::MenuItem*>(backToRooms_),
          static_cast<engine::MenuItem*>(language_)})
        if (button) button->setScale(space.meanScale);

    popupBackground_ =
        addItem(room, "Custom_Popup_Bg.png", kPopupBackgroundTag, {}, kPopupZ, target, setting);
    popupBox_ = addItem(room, "Custom_Popup_Box.png", kPopupBackgroundTag, {}, kPopupZ, target, setting);
    if (popupBox_) popupBox_->setScaleY(kPopupBoxScaleY);
    popupBackToRooms_ = addItem(room, "menu.png", kPopupBackToRoomsTag, kPopupBackToRoomsOffset, kPopupZ,
                                target, setting, &popupBackToRoomsMenu_);
    // The first picture follows tempsound, while switchSound chooses its branch by soundon; the
    // two have to agree for the switch to show the true state.
    soundSwitch_ = addItem(room, tempsound != 0 ? kSoundOffImage : kSoundOnImage, kSoundSwitchTag,
                           kSoundSwitchOffset, kPopupZ, target, setting, &soundSwitchMenu_);
    close_ = addItem(room, "close.png", kCloseTag, kCloseOffset, kPopupZ, target, setting, &closeMenu_);
    // Has to come last: showPopup reaches only items and menus whose pointers are already stored.
    showPopup(false);
}

void RoomFrame::showFrameButtons(bool atOffsets) {
    const auto place = [&](engine::Node* button, engine::Vec2 design) {
        // Parking changes the position alone, so it does not disturb the visibility that
        // showToolMenus sets on the settings menu. Returning converts the design offset again
        // through space_.
        if (button) button->setPosition(atOffsets ? space_.point(design) : kParkedOffset);
    };
    place(settings_, layout_.settings);
    place(backToRooms_, layout_.backToRooms);
    place(language_, layout_.language);
}

void RoomFrame::showPopup(bool shown) {
    // No menu pointer is kept for these two, so the items themselves are disabled; the other three
    // are switched off through their menus.
    for (AISButtonImage* item : {popupBackground_, popupBox_}) {
        setShown(item, shown);
        if (item) item->setEnabled(shown);
    }
    for (AISButtonImage* item : {popupBackToRooms_, soundSwitch_, close_}) setShown(item, shown);
    for (AISButton* menu : {popupBackToRoomsMenu_, soundSwitchMenu_, closeMenu_}) setMenuEnabled(menu, shown);
    popupOpen_ = shown;
}

void RoomFrame::openPopup() {
    showFrameButtons(false);
    showPopup(true);
}

void RoomFrame::closePopup() {
    showFrameButtons(true);
    showPopup(false);
}

void RoomFrame::switchSound() {
    engine::AudioEngine& audio = engine::services().audio();
    // Despite the name, soundon at 0 takes the branch that silences everything, and any other
    // value the one that brings sound back.
    if (soundon == 0) {
        if (soundSwitch_) {
            // Both pictures change together, because the item was built with the same one for
            // normal and selected. Without a switch item the audio still changes.
            soundSwitch_->changeNormalImage(kSoundOffImage);
            soundSwitch_->changeSelectedImage(kSoundOffImage);
        }
        AISSound::pauseAllEffects();
        audio.setEffectsVolume(0);
        setSoundFlags(false);
        AISSound::applyMusicVolume(0);
        AISSound::applyEffectsVolume(0);
    } else {
        AISSound::playEffect(kButtonClickSound);
        if (soundSwitch_) {
            soundSwitch_->changeNormalImage(kSoundOnImage);
            soundSwitch_->changeSelectedImage(kSoundOnImage);
        }
        AISSound::resumeAllEffects();
        audio.setEffectsVolume(10.0f);
        AISSound::applyMusicVolume(1.0f);
        AISSound::applyEffectsVolume(1.0f);
        setSoundFlags(true);
    }
}

void RoomFrame::showToolMenus(bool shown) {
    // This sets the visibility of menus, whereas the popup sets that of items, so the two states
    // can overlap without undoing each other. The close button and the frame's back-to-rooms
    // button are not in the list and stay as they are.
    for (AISButton* menu : {settingsMenu_, popupBackToRoomsMenu_, soundSwitchMenu_}) setShown(menu, shown);
}

}  // namespace quillamore
