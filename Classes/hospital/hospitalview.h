#pragma once
// The hospital: the animal in the middle, the tool panel on the right and the frame at the top left.

#include "menu/Screen.h"
#include "room/RoomLayer.h"

class AISImage;

namespace quillamore {

class hospitalview : public RoomLayer {
public:
    static engine::Scene* scene() { return sceneWith<hospitalview>(); }

    // Touches back on after a scripted animation.
    void settouch(float dt = 0) { settouch2(dt); }

protected:
    hospitalview();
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
