#pragma once
// The hospital. Until the room itself lands it is a stand-in: its background and a way back.

#include "room/RoomStandIn.h"

namespace quillamore {

class hospitalview : public RoomStandIn {
public:
    static constexpr const char* kBackgroundImage = "hospitalBackgrounds-I-Pad-Size.png";

    static engine::Scene* scene() { return sceneWith<hospitalview>(); }

protected:
    hospitalview();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

}  // namespace quillamore
