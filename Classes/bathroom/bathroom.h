#pragma once
// The bathroom. Until the room itself lands it is a stand-in: its background and a way back.

#include "room/RoomStandIn.h"

namespace quillamore {

class bathroom : public RoomStandIn {
public:
    static constexpr const char* kBackgroundImage = "Backgrounds-I-Pad-Size.png";

    static engine::Scene* scene() { return sceneWith<bathroom>(); }

protected:
    bathroom();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

}  // namespace quillamore
