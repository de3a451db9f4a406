#include <engine/base/Director.h>
#include <engine/scene/Scene.h>

namespace engine {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

std::string Scene::layerClassName() const {
    // Each game screen is a single layer in a scene of its own; that layer's class names the scene.
    const auto& children = getChildren();
    return children.empty() ? std::string(typeName()) : std::string(children.front()->typeName());
}

}  // namespace engine
