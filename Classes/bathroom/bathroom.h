#pragma once
// The bathroom: the animal right of the middle with the room's frame on the right-hand side.

#include "menu/Screen.h"
#include "room/RoomLayer.h"

class AISImage;

namespace quillamore {

class bathroom : public RoomLayer {
public:
    static engine::Scene* scene() { return sceneWith<bathroom>(); }

protected:
    bathroom();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    bool buildRoom() override;
    void roomTouchBegan() override {}
    void roomTouchMoved() override {}
    void roomTouchEnded() override {}

private:
    AISImage* background = nullptr;
    AISImage* panel = nullptr;
};

}  // namespace quillamore
