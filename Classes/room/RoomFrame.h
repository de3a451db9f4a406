#pragma once
// The frame every room wears: three buttons near the top (settings, back to the rooms, language) and
// the settings popup with its back-to-rooms button, sound switch and close button. The room decides
// what a tag means; the frame only holds and moves the nodes.

#include "screen/DesignSpace.h"

#include <engine/base/Geometry.h>
#include <engine/base/Ref.h>

#include <functional>

class AISButton;
class AISButtonImage;

namespace engine {
class Layer;
class MenuItemImage;
}  // namespace engine

namespace quillamore {

// Where a room puts its frame buttons: offsets from the window centre in design units.
struct FrameLayout {
    engine::Vec2 settings;
    engine::Vec2 backToRooms;
    engine::Vec2 language;
    int languageTag;
};

class RoomFrame {
public:
    // Item tags; every item but the language button calls the room's SETTING with itself.
    static constexpr int kPopupBackgroundTag = 100;
    static constexpr int kSettingsTag = 500;
    static constexpr int kPopupBackToRoomsTag = 501;
    static constexpr int kSoundSwitchTag = 502;
    static constexpr int kCloseTag = 504;
    static constexpr int kBackToRoomsTag = 505;

    static constexpr const char* kSoundOnImage = "sound-on.png";
    static constexpr const char* kSoundOffImage = "sound-off.png";

    // Adds the frame buttons' menus (z 100 and 101), then the popup's (z 200, hidden), to the room.
    void build(engine::Layer* room, const FrameLayout& layout, const DesignSpace& space, engine::Ref* target,
               engine::SEL_MenuHandler setting, std::function<void()> onLanguage);

    // Frame buttons parked off-screen, popup shown and enabled.
    void openPopup();
    // Frame buttons back at their offsets, popup hidden and disabled.
    void closePopup();
    bool isPopupOpen() const { return popupOpen_; }

    // Sound off when it is on, and the other way round, with the switch's picture.
    void switchSound();

    // While a tool is used: the settings button's menu and the popup's back-to-rooms and sound menus
    // are hidden. Only menus change, so a popup item hidden by the popup stays hidden.
    void hideForTool() { showToolMenus(false); }
    void showAfterTool() { showToolMenus(true); }

    AISButtonImage* settingsButton() const { return settings_; }
    AISButtonImage* backToRoomsButton() const { return backToRooms_; }
    engine::MenuItemImage* languageButton() const { return language_; }
    AISButtonImage* soundSwitch() const { return soundSwitch_; }

private:
    void showFrameButtons(bool atOffsets);
    void showToolMenus(bool shown);
    void showPopup(bool shown);

    FrameLayout layout_{};
    DesignSpace space_;
    bool popupOpen_ = false;

    AISButtonImage* settings_ = nullptr;
    AISButtonImage* backToRooms_ = nullptr;
    engine::MenuItemImage* language_ = nullptr;
    AISButton* settingsMenu_ = nullptr;

    AISButtonImage* popupBackground_ = nullptr;
    AISButtonImage* popupBox_ = nullptr;
    AISButtonImage* popupBackToRooms_ = nullptr;
    AISButtonImage* soundSwitch_ = nullptr;
    AISButtonImage* close_ = nullptr;
    AISButton* popupBackToRoomsMenu_ = nullptr;
    AISButton* soundSwitchMenu_ = nullptr;
    AISButton* closeMenu_ = nullptr;
};

}  // namespace quillamore
