/*
 * Moves a tool with the finger, attaches bursts and puffs to nodes, and guards a looping sound
 * with a flag. startOnce stores the loop's id, which stop and reset use to end it; only reset
 * clears the flag, so after stop alone a further startOnce does nothing.
 */
#include "room/ToolPieces.h"

#include "room/RoomLayer.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISParticle.h"

#include <engine/scene/Node.h>
#include <engine/scene/ParticleSystem.h>

namespace quillamore {

void carryUnderFinger(engine::Node* tool, engine::Vec2 touch) {
    if (!tool) return;
    if (engine::Node* parent = tool->getParent()) parent->reorderChild(tool, kToolInHandZ);
    tool->setPosition(touch);
}

engine::ParticleSystem* addFinishingBurst(engine::Node* layer, engine::Vec2 design,
                                          const DesignSpace& space) {
    const engine::Vec2 at = space.point(design);
    // Created without a parent, so that addChild below can attach it with its own z order once it
    // is scaled.
    engine::ParticleSystem* burst = AISParticle::particleAdd(nullptr, kFinishingBurstFile, at.x, at.y);
    if (!burst) return nullptr;
    burst->setScale(space.scaleX, space.scaleY);
    layer->addChild(burst, kFinishingBurstZ);
    return burst;
}

AISImage* addSprayPuff(engine::Node* can, engine::Vec2 at) {
    if (!can) return nullptr;
    AISImage* puff = AISImage::imageAdd(can, "bathroomSpary-Use-Effeact.png", at.x, at.y);
    if (puff) {
        puff->setScale(0);
        // Anchored at the middle of its left edge, so growing from scale 0 spreads it rightwards
        // from the given point.
        puff->setAnchorPoint(engine::Vec2(0, 0.5f));
    }
    return puff;
}

void LoopingSound::startOnce(RoomLayer& room, const char* file) {
    if (flag != 0) return;
    id = room.playLoop(file);
    flag = 1;
}

void LoopingSound::stop(RoomLayer& room) const {
    room.stopLoop(id);
}

void LoopingSound::reset(RoomLayer& room) {
    stop(room);
    flag = 0;
}

}  // namespace quillamore
