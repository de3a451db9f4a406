#pragma once
// The popup on which the player picks one of eleven languages. Every scene's language button lays a
// new one over the scene. Choosing a language stores it, tells the host and restarts at the main menu
// so every picture is rebuilt in that language; closing parks the popup out of sight, still attached,
// until its scene goes.

#include "screen/DesignSpace.h"

#include <engine/base/Geometry.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Scene.h>

#include <array>
#include <vector>

namespace engine {
class Menu;
class MenuItemImage;
class Touch;
}  // namespace engine

namespace quillamore {

class LanguageSelection : public engine::Layer {
public:
    static constexpr int kBackgroundTag = 1000;
    static constexpr int kCloseTag = 1001;
    static constexpr int kLanguageCount = 11;

    static constexpr const char* kBackgroundImage = "PopUp_Bg.png";
    static constexpr const char* kBoxImage = "PopUp_Box.png";
    static constexpr const char* kCloseImage = "PopUp_Close.png";
    // Filled with the language's tag.
    static constexpr const char* kLanguageImageFormat = "Language_%d.png";
    static constexpr float kLanguageScaleFactor = 0.6f;

    // Window points far from the screen: a closed popup stays there for good.
    static constexpr engine::Vec2 kParkedPosition{564654592.0f, 56456456.0f};

    // Design-space positions (768 x 1024).
    static constexpr engine::Vec2 kBackgroundMenuPosition{384, 512};
    static constexpr engine::Vec2 kCloseMenuPosition{675, 850};

    struct LanguageButton {
        int tag;  // also the new LanguageID and LanguageTag
        engine::Vec2 position;
    };
    // Tags 0 to 10, in the order their menus are added.
    static constexpr std::array<LanguageButton, kLanguageCount> kLanguageButtons{{
        {0, {180, 740}},   // Chinese
        {1, {380, 740}},   // French
        {2, {580, 740}},   // German
        {3, {180, 570}},   // Spanish
        {4, {380, 570}},   // Russian
        {5, {580, 570}},   // Korean
        {6, {180, 400}},   // Japanese
        {7, {380, 400}},   // Dutch
        {8, {580, 400}},   // Arabic
        {9, {180, 240}},   // Hindi
        {10, {380, 240}},  // English
    }};

    static LanguageSelection* create();
    // A scene holding a new popup alone; null when it cannot be built.
    static engine::Scene* scene();

    bool init() override;
    const char* typeName() const override { return "LanguageSelection"; }

    // The call-back of every item; acts on the sender's tag.
    void Button_TouchMethod(engine::Ref* sender);

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;

protected:
    LanguageSelection() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A one-item menu at a design-space point, added at z 0.
    engine::Menu* addMenuAt(engine::MenuItemImage* item, engine::Vec2 designPosition);
    void close();
    void chooseLanguage(int tag);

    // Window size and the two scale rules, taken when the popup is built.
    DesignSpace space;

    // Children of this layer (or of its menus); the scene graph owns them.
    engine::MenuItemImage* backgroundItem = nullptr;
    engine::Menu* backgroundMenu = nullptr;
    engine::MenuItemImage* closeItem = nullptr;
    engine::Menu* closeMenu = nullptr;
    std::array<engine::MenuItemImage*, kLanguageCount> languageItems{};
    std::array<engine::Menu*, kLanguageCount> languageMenus{};

    engine::Vec2 touchPoint;
};

}  // namespace quillamore
