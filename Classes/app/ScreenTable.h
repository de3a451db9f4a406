#pragma once
// The game's screens by name, each made by its own factory. Screens navigate through here, so none
// includes another screen's header. The entries (and the shake detector the scene builder attaches)
// are defined by game/GameScreens.cpp, the one file that knows every screen; a program that
// navigates links that file in with its first lookup, so every program gets the whole table.

#include <span>

namespace engine {
class Layer;
class Scene;
}  // namespace engine

namespace quillamore {

enum class ScreenId {
    MainMenu,
    CharacterSelection,
    RoomSelection,
    Bedroom,
    Bathroom,
    Hospital,
    Feedback,
};

struct ScreenEntry {
    ScreenId id;
    engine::Scene* (*make)();  // a new autoreleased scene showing the screen, or null
};

// One entry per screen.
std::span<const ScreenEntry> screenTable();

// A new autoreleased scene showing the screen; null when it cannot be built.
engine::Scene* makeScreen(ScreenId id);

// The QA shake detector (a layer that opens the feedback screen), or null.
engine::Layer* createShakeDetector();

}  // namespace quillamore
