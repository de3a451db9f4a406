#pragma once
// The scene the start-up hook runs first. Kept behind one function so the main menu can take over
// in one place.

#include <engine/scene/Scene.h>

namespace quillamore {

// An autoreleased scene, or null when it cannot be built.
engine::Scene* createFirstScene();

}  // namespace quillamore
