#pragma once
// Small pieces every room's tools share: the tool carried under the finger and parked again, the
// looping sound a drag keeps up, and the finishing burst of a completed task.

#include "screen/DesignSpace.h"

#include <engine/base/Geometry.h>

#include <span>

class AISImage;

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace quillamore {

class RoomLayer;

inline constexpr int kToolInHandZ = 10;
inline constexpr int kFinishingBurstZ = 14;
inline constexpr const char* kFinishingBurstFile = "PressView_Finish1Par.plist";
inline constexpr const char* kFinishingBurstSound = "Partical.m4a";

// The first of the tool buttons (in panel order) whose box holds the point: 1 for the first, 0 for none.
template <class Button>
int toolButtonAt(std::span<Button* const> buttons, engine::Vec2 point) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i]->boundingBox().containsPoint(point)) return static_cast<int>(i) + 1;
    return 0;
}

// Raised above the room (z 10 in its parent) and put at the touch point.
void carryUnderFinger(engine::Node* tool, engine::Vec2 touch);

// A burst at a design position, full scale, z 14 in the layer; no sound.
engine::ParticleSystem* addFinishingBurst(engine::Node* layer, engine::Vec2 design, const DesignSpace& space);

// The spray's puff on the can, at a point in the can's pixels: unseen (scale 0) until it puffs.
AISImage* addSprayPuff(engine::Node* can, engine::Vec2 at);

// A looping effect that a drag starts once and stops by its id. The room stops whatever still loops
// when it is left.
struct LoopingSound {
    int flag = 0;
    unsigned id = 0;

    // Starts the loop unless the flag says it already runs in this drag.
    void startOnce(RoomLayer& room, const char* file);
    // Stops the loop by its id; the flag is the caller's to clear.
    void stop(RoomLayer& room) const;
    // Stops the loop, which the next drag may start again.
    void reset(RoomLayer& room);
};

}  // namespace quillamore
