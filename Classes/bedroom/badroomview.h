#pragma once
// The bedroom. Until the room itself lands it is a stand-in: its background and a way back.

#include "room/RoomStandIn.h"

namespace quillamore {

class badroomview : public RoomStandIn {
public:
    static constexpr const char* kBackgroundImage = "Backgrounds-Ipad-Size.png";

    static engine::Scene* scene() { return sceneWith<badroomview>(); }

protected:
    badroomview();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

}  // namespace quillamore
