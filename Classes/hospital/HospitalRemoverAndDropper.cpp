// Tools 1 and 2: the injury remover's laser burns the laser wounds away one by one; the eye dropper
// parks above a sore eye, and a tap on it gives the drop that heals the eye.

#include "app/GameState.h"
#include "hospital/hospitalview.h"
#include "room/Markers.h"
#include "room/RoomGeometry.h"
#include "toolkit/AISDelayTime.h"
#include "toolkit/AISMoveTo.h"
#include "toolkit/AISRotateBy.h"
#include "toolkit/AISScaleTo.h"
#include "toolkit/AISSequence.h"
#include "toolkit/AISSound.h"
#include "toolkit/AISTimer.h"

#include <engine/actions/Place.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Sprite.h>

#include <algorithm>

namespace quillamore {
namespace {

using namespace hospital_tables;

constexpr float kRemoverTopBand = 825;  // design y; the remover stays below it
constexpr engine::Vec2 kBeamFromFinger{-50, 75};
constexpr float kHalfTurnSeconds = 0.5f;
constexpr float kHalfTurn = 180;
constexpr float kTouchesOffAfterParking = 0.5f;
// Longer than the drop's run of 1.0 and the eye's healing at 0.9, so touches return when both
// pictures are parked.
constexpr float kTouchesOffAfterDrop = 1.1f;
// kDropWait plus kDropFall: the burst starts as the last drop lands.
constexpr float kBurstAfterLastDrop = 0.8f;
constexpr float kDropScale = 0.7f;
constexpr float kDropWait = 0.5f, kDropFall = 0.3f, kDropShrink = 0.2f;
constexpr float kEyeHealsAfter = 0.9f;
constexpr const char* kDropperImage = "hospitalEyedroper-Use-1.png";
constexpr const char* kSqueezedDropperImage = "hospitalEyedroper-Use-2.png";

}  // namespace

// --- the injury remover

void hospitalview::removerMove() {
    startMoveSteps(kRemover);
    if (laserBeam) reorderChild(laserBeam, kToolInHandZ);
    // The remover does not follow the finger into the top band; its laser still burns there.
    if (touchPoint.y < kRemoverTopBand * space.scaleY) {
        if (remover) remover->setPosition(touchPoint);
        if (laserBeam)
            laserBeam->setPosition(touchPoint.x + kBeamFromFinger.x * space.scaleX,
                                   touchPoint.y + kBeamFromFinger.y * space.scaleY);
    }
    // Measured around the finger, not the beam's picture, which stays behind when the finger
    // enters the top band.
    const engine::Rect reach = reachAround(touchPoint, kLaserReach, space);
    for (std::size_t i = 0; i < laserWounds.size(); ++i) {
        AISImage* wound = laserWounds[i];
        if (!wound || !reach.containsPoint(windowPosition(wound))) continue;
        wound->setOpacity(0);
        placeMarker(laserMarkers[i], kParked);
        // Parking also takes the wound out of the reach of later moves.
        wound->setPosition(kParked);
        AISSound::playEffect("LASER.m4a");
        laserStates[i] = 1;
        break;  // one wound a move
    }
    const bool allBurnt = std::all_of(laserStates.begin(), laserStates.end(), [](int s) { return s == 1; });
    // The states stay at 1 after the last wound, so laserCompleted is what keeps the burst and
    // sound from repeating at each further move.
    if (allBurnt && laserCompleted == 0) {
        playFinishingBurst(kBurstAt);
        AISSound::playEffect("good.mp3");
        laserCompleted = 1;
        hosptialingry[kRemover] = 1;
        instructionPictures.slideOut(kRemover);
    }
}

void hospitalview::removerEnd() {
    putBack(kRemover);
    park(laserBeam);
    parkMarkers<engine::Sprite>(laserMarkers, kParked);
}

// --- the eye dropper

void hospitalview::dropperMove() {
    startMoveSteps(kDropper);
    if (!dropper) return;
    dropper->setPosition(touchPoint);
    for (int eye = 0; eye < kEyeCount; ++eye) {
        const AISImage* soreEye = soreEyes[static_cast<std::size_t>(eye)];
        // Eye states are not asked: a healed eye's picture has been parked by then. The first eye
        // met takes the dropper.
        if (soreEye && boxesMeet(dropper, soreEye)) return parkDropperOn(eye);
    }
}

// Ends the drag and leaves the dropper above the eye, waiting for a tap. The dropper must exist;
// dropperMove has checked it. The eye's state 1 is what parkedDropperTapEnd looks for, and it
// becomes 2 when the drop is given.
void hospitalview::parkDropperOn(int eye) {
    dropper->stopAllActions();
    // The turn and the pause in touches both last 0.5 seconds, so taps come back when it is over.
    dropper->runAction(AISRotateBy::applyRotate(kHalfTurnSeconds, kHalfTurn));
    // The drag is over: its lift must not put the dropper back.
    currentTool = kNoTool;
    disableRoomTouches();
    AISTimer::AISScheduleOnce(this, schedule_selector(hospitalview::settouch), kTouchesOffAfterParking);
    AISTimer::AISScheduleOnce(this, schedule_selector(hospitalview::buttinshow), kTouchesOffAfterParking);
    const engine::Vec2 at = layout().eyes[static_cast<std::size_t>(eye)].dropperParked;
    dropper->setPosition(space.point(at));
    eyeStates[static_cast<std::size_t>(eye)] = 1;
    dropperMode = 1;
}

void hospitalview::dropperEnd() {
    cancelVoiceCue();
    putBack(kDropper);
    // Cleared while either eye still needs its drop; after both, the flag keeps the 1 set by
    // parkedDropperTapEnd.
    if (eyeStates[0] != 2 || eyeStates[1] != 2) voiceCueFlags[kDropper] = 0;
}

// Gives the drop to the eye in state 1. With none waiting it does nothing, so a repeated tap gives
// no second drop. The states change at once, ahead of the pictures, which follow on their own
// timing.
void hospitalview::parkedDropperTapEnd() {
    const auto waiting = std::find(eyeStates.begin(), eyeStates.end(), 1);
    if (waiting == eyeStates.end()) return;
    const std::size_t eye = static_cast<std::size_t>(waiting - eyeStates.begin());
    const EyePoints& points = layout().eyes[eye];
    const float sx = space.scaleX, sy = space.scaleY;

    if (dropper) dropper->imageChange(kSqueezedDropperImage);
    if (AISImage* drop = eyeDrops[eye]) {
        drop->stopAllActions();
        drop->setScale(kDropScale * sx, kDropScale * sy);
        drop->setPosition(space.point(points.dropStart));
        // Waits 0.5 seconds, falls until 0.8, shrinks away until 1.0, then is parked.
        drop->runAction(AISSequence::applySequence(
            AISDelayTime::applyDelay(kDropWait),
            AISMoveTo::applyMove(kDropFall, points.dropEnd.x * sx, points.dropEnd.y * sy),
            AISScaleTo::applyScale(kDropShrink, 0), engine::Place::create(kParked), nullptr));
    }
    AISSound::playEffect("Drops.mp3");
    // The sore eye vanishes at 0.9, while the drop is shrinking on it.
    if (AISImage* soreEye = soreEyes[eye])
        soreEye->runAction(AISSequence::applySequence(AISDelayTime::applyDelay(kEyeHealsAfter),
                                                      AISScaleTo::applyScale(0, 0),
                                                      engine::Place::create(kParked), nullptr));
    // Cleared for the eye still to come, and set again below when this was the last, so the order
    // matters.
    voiceCueFlags[kDropper] = 0;

    AISTimer::AISScheduleOnce(this, schedule_selector(hospitalview::imagechange), kTouchesOffAfterDrop);
    disableRoomTouches();
    AISTimer::AISScheduleOnce(this, schedule_selector(hospitalview::settouch), kTouchesOffAfterDrop);
    dropperMode = 0;
    eyeStates[eye] = 2;

    if (eyeStates[0] == 2 && eyeStates[1] == 2) {
        instructionPictures.slideOut(kDropper);
        voiceCueFlags[kDropper] = 1;
        hosptialingry[kDropper] = 1;
        AISTimer::AISScheduleOnce(this, schedule_selector(hospitalview::particaldrop), kBurstAfterLastDrop);
    }
}

void hospitalview::imagechange(float) {
    if (dropper) {
        dropper->imageChange(kDropperImage);
        dropper->stopAllActions();
        // A second half turn: with the one from parkDropperOn it makes 360 degrees, so the dropper
        // is upright for its next use.
        dropper->runAction(AISRotateBy::applyRotate(kHalfTurnSeconds, kHalfTurn));
        park(dropper);
    }
    if (AISImage* icon = toolIcons[index(kDropper)]) icon->setVisible(true);
    instructionPictures.slideOut(kDropper);
    buttinshow();
}

void hospitalview::particaldrop(float) {
    // When no burst could be made, finishBurst keeps what it had.
    if (engine::ParticleSystem* burst = addFinishingBurst(this, kBurstAt, space)) finishBurst = burst;
    dropperMode = 0;
}

}  // namespace quillamore
