#pragma once
// The chrome the menu and room screens share: the language button, its call-back, the host back
// hook ("ChangeLabelSelector") and the back key handed to the host.

#include "app/ScreenTable.h"

#include <engine/scene/Layer.h>
#include <engine/scene/MenuItem.h>
#include <engine/scene/Scene.h>

#include <functional>

namespace quillamore {

inline constexpr const char* kLanguageButtonImage = "languagemulti.png";
inline constexpr int kLanguageButtonZOrder = 100;
inline constexpr int kLanguageSelectionZOrder = 500000;
inline constexpr const char* kButtonClickSound = "Other button.mp3";  // every button of the frame and menus
inline constexpr const char* kHostBackGroup = "HelloWorldSelectors";
inline constexpr const char* kHostBackSelector = "ChangeLabelSelector";

// An image menu item "languagemulti.png" (normal and selected) at the mean scale, alone in a menu
// added to the layer at zOrder; the item sits at the given offset from the window centre (design
// units). Tapping it calls onTap. Returns the item so a scene can move it; null if it cannot be built.
engine::MenuItemImage* addLanguageButton(engine::Layer* layer, float offsetX, float offsetY,
                                         std::function<void()> onTap, int zOrder = kLanguageButtonZOrder);

// The body of every scene's onmulticlick: the click sound, then a new language selection layer on
// top of the scene's layer.
void openLanguageSelection(engine::Layer* layer);

// Replaces any earlier registration of the group with this layer's: the handler stops all sound
// effects, replaces the running scene by makeScene() without a transition and logs "Tested OK".
void registerHostBackHook(engine::Layer* layer, std::function<engine::Scene*()> makeScene);
// The same with the screen one step back.
void registerHostBackHook(engine::Layer* layer, ScreenId back);

// The back key of every scene: the host decides what it means.
void forwardBackKeyToHost();

}  // namespace quillamore
