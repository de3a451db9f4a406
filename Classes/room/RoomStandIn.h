#pragma once
// What the three rooms share until each has its own screen: the room's background, a back button to
// the room selection, the room's host calls, the host back hook and the back key. Each room supplies
// one row; nothing else differs between them.

#include "menu/DesignSpace.h"
#include "menu/Screen.h"

#include <engine/scene/Layer.h>
#include <engine/scene/Scene.h>

#include <vector>

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

namespace quillamore {

class RoomStandIn : public engine::Layer {
public:
    struct Row {
        const char* className;    // the trace and dump name the scene by it
        const char* background;   // full scale at the screen centre
        void (*extraHostCall)();  // after mainScreenFalse; null for none
    };

    static constexpr const char* kBackButtonImage = "privios.png";
    static constexpr float kBackButtonX = 600, kBackButtonY = 900;
    static constexpr int kScreenKind = 10;  // var_chk_screen while a room shows

    bool init() override;
    const char* typeName() const override { return row.className; }

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;

protected:
    explicit RoomStandIn(const Row& row) : row(row) {}

    // A new scene holding a new Room alone; null when it cannot be built.
    template <class Room>
    static engine::Scene* sceneWith() {
        engine::Scene* scene = engine::Scene::create();
        Room* layer = engine::createAutoreleased<Room>();
        if (!scene || !layer) return nullptr;
        scene->addChild(layer);
        addSceneExtras(scene);
        return scene;
    }

private:
    const Row& row;
    DesignSpace space;
    engine::Sprite* background = nullptr;
    engine::Sprite* backButton = nullptr;
};

}  // namespace quillamore
