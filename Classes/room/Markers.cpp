/*
 * Makes the hint markers, keeps them pulsing with an endless action and moves them by setting
 * their position, which leaves the pulse running.
 */
#include "room/Markers.h"

#include "room/RoomGeometry.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISRepeatForever.h"
#include "toolkit/AISScaleTo.h"
#include "toolkit/AISSequence.h"

#include <engine/scene/Sprite.h>

namespace quillamore {

namespace {
constexpr float kPulseHalfSeconds = 0.5f;
}

// With to at 1.2 and back at 1.0, one round takes 1 s; the closing null ends the sequence's
// argument list.
engine::Action* markerPulse(float to, float back) {
    return AISRepeatForever::applyRepeatForever(
        AISSequence::applySequence(AISScaleTo::applyScale(kPulseHalfSeconds, to),
                                   AISScaleTo::applyScale(kPulseHalfSeconds, back), nullptr));
}

engine::Sprite* addMarker(engine::Node* parent, engine::Vec2 parked, float scaleX, float scaleY,
                          float pulseTo, float pulseBack) {
    AISImage* marker = AISImage::imageAdd(parent, kMarkerImage, parked.x, parked.y);
    if (!marker) return nullptr;
    marker->setScale(scaleX, scaleY);
    marker->runAction(markerPulse(pulseTo, pulseBack));
    return marker;
}

// A null mark counts as gone, so showMarkers leaves its marker where it is.
bool markStillThere(const engine::Node* mark, engine::Vec2 start) {
    return mark && stillAtStart(mark->getPosition(), start);
}

void placeMarker(engine::Node* marker, engine::Vec2 at) {
    if (marker) marker->setPosition(at);
}

}  // namespace quillamore
