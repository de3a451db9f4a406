// Tools 3 and 4: a plucker grips an item with its tip, carries it to the plate on the left and drops
// it there; an item that slips out on the way falls off the screen and counts as removed too. Both
// pluckers work alike; their differences are their rows of kPluckers.

#include "app/GameState.h"
#include "hospital/hospitalview.h"
#include "room/Markers.h"
#include "room/RoomGeometry.h"
#include "toolkit/AISDelayTime.h"
#include "toolkit/AISMoveTo.h"
#include "toolkit/AISSequence.h"
#include "toolkit/AISSound.h"

#include <engine/scene/Sprite.h>
#include <engine/services/Log.h>

#include <algorithm>

namespace quillamore {
namespace {

using namespace hospital_tables;

// Near the height of the probe above the finger in both rows, so a gripped item still meets the
// probe at the next move.
constexpr float kGrippedAboveFinger = 65;  // design units
constexpr float kOnPlateTolerance = 5;     // window points
constexpr engine::Vec2 kPlateAway{-250, 350};
constexpr float kLeaveWait = 0.5f, kLeaveSeconds = 0.5f;
constexpr const char* kPlierSound = "Plier.mp3";

std::size_t at(int n) {
    return static_cast<std::size_t>(n);
}

}  // namespace

// Goes by the item's position alone, not by its flags, so it turns false once the item has left
// with the plate.
bool hospitalview::liesOnPlate(int plucker, int i) const {
    const AISImage* item = pluckerItems[at(plucker)][at(i)];
    const engine::Vec2 spot = kPluckers[at(plucker)].plateSpots[at(i)];
    return item && stillAtStart(item->getPosition(), space.point(spot), kOnPlateTolerance);
}

// Tests for exactly 1: completePlucker raises the flags to 2, so this turns false and the
// completion does not run again at the next move.
bool hospitalview::allRemoved(int plucker) const {
    const auto& items = plucked[at(plucker)];
    return std::all_of(items.begin(), items.end(), [](const PluckedItem& item) { return item.done == 1; });
}

// The landing point takes its x from the touch. With fromTouch, dy counts from the finger: touch y
// 400, dy -1500 and scale 1 end at -1100. Without it, dy alone gives the height.
void hospitalview::fall(AISImage* item, Fall how) const {
    if (!item) return;
    const float base = how.fromTouch ? touchPoint.y : 0;
    item->runAction(AISMoveTo::applyMove(how.seconds, touchPoint.x, base + how.dy * space.scaleY));
}

void hospitalview::pluckerMove(int plucker) {
    const PluckerRow& row = kPluckers[at(plucker)];
    startMoveSteps(row.tool);
    AISImage* tool = pluckers[at(plucker)];
    AISImage* probe = probes[at(plucker)];
    if (probe && row.raisesProbe) reorderChild(probe, kToolInHandZ);
    if (tool) tool->setPosition(touchPoint);
    if (probe)
        probe->setPosition(touchPoint.x + row.probeOffset.x * space.scaleY,
                           touchPoint.y + row.probeOffset.y * space.scaleY);

    auto& states = plucked[at(plucker)];
    for (int i = 0; i < kHurtCount; ++i) {
        AISImage* item = pluckerItems[at(plucker)][at(i)];
        PluckedItem& state = states[at(i)];
        const bool otherCarried = std::any_of(states.begin(), states.end(), [&](const PluckedItem& other) {
            return &other != &state && other.carried == 1;
        });
        // Let go is final: an item on the plate or falling away is not gripped again.
        if (!item || !probe || state.grab == 2 || liesOnPlate(plucker, i) || otherCarried) continue;
        if (boxesMeet(probe, item)) {
            if (tool) tool->imageChange(row.closedImage);
            item->setPosition(touchPoint.x, touchPoint.y + kGrippedAboveFinger * space.scaleY);
            state.grab = 1;
            state.carried = 1;
            reorderChild(item, row.grippedZ);
            placeMarker(pluckerMarkers[at(plucker)][at(i)], kParked);
            if (state.plierSounded == 0) {
                AISSound::playEffect(kPlierSound);
                state.plierSounded = 1;
            }
            // Carried onto its own spot, it is dropped there as in the zone: an item left on its spot
            // while held would count as lying on the plate and never be let go.
            if ((plateDropZone && boxesMeet(probe, plateDropZone)) || liesOnPlate(plucker, i)) {
                item->stopAllActions();
                const engine::Vec2 spot = row.plateSpots[at(i)];
                item->setPosition(space.point(spot));
                state.grab = 2;
                state.carried = 0;
                state.done = 1;
                if (tool) tool->imageChange(row.openImage);
                if (row.logsPlateMove) engine::log("platmove===%d", i + 1);
            }
        } else if (state.grab == 1) {
            // The tip moved off the item: it slips out and falls.
            item->stopAllActions();
            fall(item, row.loose);
            state.done = 1;
            state.grab = 2;
            state.carried = 0;
        }
    }
    if (allRemoved(plucker)) completePlucker(plucker);
}

// A lift in mid-carry removes the item as well: it falls as kFallAtLift says and counts as done.
// Items not yet gripped stay for the next drag.
void hospitalview::pluckerEnd(int plucker) {
    const PluckerRow& row = kPluckers[at(plucker)];
    putBack(row.tool);
    park(probes[at(plucker)]);
    parkMarkers<engine::Sprite>(pluckerMarkers[at(plucker)], kParked);
    cancelVoiceCue();
    for (int i = 0; i < kHurtCount; ++i) {
        PluckedItem& state = plucked[at(plucker)][at(i)];
        if (state.grab != 1) continue;
        fall(pluckerItems[at(plucker)][at(i)], kFallAtLift);
        state.done = 1;
        state.grab = 2;
        state.carried = 0;
    }
    // completePlucker sets the flags to 2 together, so the first item's stands for the whole
    // plucker.
    if (plucked[at(plucker)][0].done != 2) voiceCueFlags[at(row.tool)] = 0;
    // The item that fell just now may have been the last.
    if (allRemoved(plucker)) completePlucker(plucker);
}

// Ends the plucker's work, from a move or from a lift: sends off the plate with what lies on it,
// puts the tool away, then records and rewards the result. Callers check allRemoved first, so the
// plucker's own items are all done by now.
void hospitalview::completePlucker(int plucker) {
    const PluckerRow& row = kPluckers[at(plucker)];
    buttinshow();
    instructionPictures.slideOut(row.tool);

    const engine::Vec2 away = space.point(kPlateAway);
    const auto leaveWithThePlate = [&](engine::Node* node) {
        if (!node) return;
        node->stopAllActions();
        node->runAction(AISSequence::applySequence(AISDelayTime::applyDelay(kLeaveWait),
                                                   AISMoveTo::applyMove(kLeaveSeconds, away.x, away.y),
                                                   nullptr));
    };
    leaveWithThePlate(plate);
    leaveWithThePlate(plateDropZone);
    for (int i = 0; i < kHurtCount; ++i) {
        AISImage* item = pluckerItems[at(plucker)][at(i)];
        if (liesOnPlate(plucker, i)) {
            leaveWithThePlate(item);
        } else if (item) {
            // Not on the plate, so it slipped or was let go; its fall starts again from where it
            // is, towards the present touch.
            item->stopAllActions();
            fall(item, row.loose);
        }
    }
    // What the other plucker left on the plate goes with it.
    const int other = 1 - plucker;
    for (int i = 0; i < kHurtCount; ++i)
        if (liesOnPlate(other, i)) {
            leaveWithThePlate(pluckerItems[at(other)][at(i)]);
            plucked[at(other)][at(i)].done = 1;
        }

    if (AISImage* icon = toolIcons[index(row.tool)]) icon->setVisible(true);
    park(pluckers[at(plucker)]);
    park(probes[at(plucker)]);

    if (row.lineBeforeBurst) AISSound::playEffect(row.completionLine);
    // A move can lead here with the finger still down, so the drag is ended too and the later lift
    // finds no tool.
    currentTool = kNoTool;
    for (PluckedItem& state : plucked[at(plucker)]) state.done = 2;
    hosptialingry[row.tool] = 1;
    if (row.enablesCotton) {
        cottonEnabled = true;
        if (AISImage* icon = toolIcons[index(kCotton)]) icon->setOpacity(255);
    }
    playFinishingBurst(kBurstAt);
    if (!row.lineBeforeBurst) AISSound::playEffect(row.completionLine);
}

}  // namespace quillamore
