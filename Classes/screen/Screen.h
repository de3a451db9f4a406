#pragma once
// What every screen of the game (menus and rooms) does the same way: a scene holding the screen's
// layer alone, the first touch of a set as the screen's touch point, and the background picture
// that fills the window.

#include "screen/DesignSpace.h"

#include <engine/base/Geometry.h>
#include <engine/base/Ref.h>
#include <engine/scene/Scene.h>

#include <vector>

class AISImage;

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace quillamore {

// What a scene carries besides its screen (the QA shake detector when that setting is on).
void addSceneExtras(engine::Scene* scene);

// A new scene holding a new Screen layer alone; null when either cannot be built.
template <class Screen>
engine::Scene* sceneHolding() {
    engine::Scene* scene = engine::Scene::create();
    Screen* layer = engine::createAutoreleased<Screen>();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

// The same with the scene's extras: what every game screen is shown in.
template <class Screen>
engine::Scene* sceneWith() {
    engine::Scene* scene = sceneHolding<Screen>();
    if (scene) addSceneExtras(scene);
    return scene;
}

// The screens act on the first touch of a set only. False for an empty set.
bool firstTouchLocation(const std::vector<engine::Touch*>& touches, engine::Vec2& location);
// "Location X==%f" and "Location Y==%f".
void logTouchLocation(engine::Vec2 location);

// A picture at a point in parent's coordinates, scaled, added to parent; null when it cannot be made.
AISImage* addScaledPicture(engine::Node* parent, const char* file, engine::Vec2 at, float scaleX,
                           float scaleY);

// The picture at the window centre, scaled to fill the window, added to parent.
AISImage* addFullScaleBackground(engine::Node* parent, const char* file, const DesignSpace& space);

}  // namespace quillamore
