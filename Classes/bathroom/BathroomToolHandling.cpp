// What every bathroom tool does the same way: picked up from its button (with the markers of what it
// can still treat), carried under the finger with its loop, voice cue, instruction picture and the
// particles that follow it, and put back when the finger lifts.

#include "app/GameState.h"
#include "bathroom/bathroom.h"
#include "room/Markers.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISSound.h"

#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Sprite.h>

#include <span>

namespace quillamore {
namespace {

using namespace bathroom_tables;

// Guards the per-tool arrays, which are indexed by tool - 1: kNoTool (0) would otherwise reach
// before the first element.
bool isPanelTool(int tool) {
    return tool >= 1 && tool <= kToolCount;
}

}  // namespace

void bathroom::roomTouchBegan() {
    logTouchLocation(touchPoint);
    if (!hasAnimal) return;
    // A result of 0 means that no button lies under the finger, which matches kNoTool, so the
    // touch picks nothing up.
    if (const int tool = toolButtonAt<AISImage>(toolButtons, touchPoint)) pickUp(tool);
}

// Prepares what the chosen tool needs before its first move, and makes it current only at the end.
// The dryer and the spray need no preparation of their own.
void bathroom::pickUp(int tool) {
    AISSound::playEffect(kClickSound);
    instructionPictures.rearm(tool);
    const AnimalLayout& layout = animalLayout(char_selected);
    switch (tool) {
        case kComb:
            showMarkers<AISImage, engine::Sprite>(combSpots, combMarkers, layout.combSpots,
                                                  layout.combMarkers);
            break;
        case kSponge:
            // With the dust already done, the markers and the latch are left alone, but the sponge
            // still becomes the current tool and can go on raising foam.
            if (bathroomingry[kSpongeElement] == 1) break;
            for (engine::Sprite* marker : dustMarkers)
                if (marker) marker->setOpacity(255);
            // The markers show where the dust started, faded or not, until the dust is finished.
            if (visit.dust.finished == 0) {
                // The layout holds places for nine markers only, so the tenth is handled apart
                // from this loop.
                for (int i = 1; i <= kShownDustMarkers; ++i)
                    placeMarker(dustMarkers[index(i)], layout.dustMarkers[index(i)]);
                placeMarker(dustMarkers[index(kDustCount)], kDustMarkerTenParked);
            }
            // A set latch makes dustContact answer Nothing, so it is cleared for the new
            // scrubbing.
            visit.dust.latch = 0;
            break;
        case kShower:
            // Foam raised after the shower was picked up starts again from nothing: the sponge's
            // next bubble gets opacity 1, even if the shared foam alpha had reached 255.
            visit.foamAlpha = 0;
            break;
        case kLaser: {
            const std::array<engine::Vec2, kHairCount> places = hairMarkerPositions(layout);
            showMarkers<AISImage, engine::Sprite>(hairs, hairMarkers, layout.hairs, places);
            break;
        }
        default:
            break;
    }
    currentTool = tool;
}

void bathroom::roomTouchMoved() {
    if (!isPanelTool(currentTool)) return;
    // This must come before the tool's own step: the sponge and the spray compare the box of the
    // picture in hand with bubbles or the body, so that picture has to be at the finger already.
    commonMoveSteps(currentTool);
    switch (currentTool) {
        case kComb:
            return combMove();
        case kSponge:
            return spongeMove();
        case kShower:
            return showerMove();
        case kDryer:
            return dryerMove();
        case kLaser:
            return laserMove();
        case kSpray:
            return sprayMove();
    }
}

// Pairs a tool with the particles that trail it. Tools without any get an empty Follower, whose
// null node tells the callers to skip the positioning.
bathroom::Follower bathroom::followerOf(int tool) const {
    switch (tool) {
        case kShower:
            return {showerParticles, kShowerWaterOffset, kShowerWaterParked};
        case kDryer:
            return {dryerParticles, kDryerAirOffset, kDryerAirParked};
        default:
            return {};
    }
}

void bathroom::commonMoveSteps(int tool) {
    const ToolRow& row = kTools[index(tool)];
    // A null flag pointer marks a tool that arms no voice cue.
    startToolMove(tool, row.armsVoiceCue ? &voiceCueFlags[index(tool)] : nullptr, toolIcons[index(tool)]);
    if (row.loopSound && row.loopAtFirstMove) loops[index(tool)].startOnce(*this, row.loopSound);
    carryUnderFinger(toolInHand[index(tool)], touchPoint);
    const Follower follower = followerOf(tool);
    // Offsets are in design units and are scaled per axis: with both scales at 2 and the finger at
    // (600, 800), the shower's water goes to (520, 840).
    if (follower.node)
        follower.node->setPosition(touchPoint.x + follower.offset.x * space.scaleX,
                                   touchPoint.y + follower.offset.y * space.scaleY);
}

void bathroom::roomTouchEnded() {
    if (isPanelTool(currentTool)) putBack(currentTool);
}

bathroom::MarkerSet bathroom::markersOf(int tool) const {
    switch (tool) {
        case kComb:
            return {combMarkers, kMarkerParked};
        case kSponge:
            return {dustMarkers, kMarkerParked};
        case kLaser:
            return {hairMarkers, kHairMarkerParked};
        default:
            return {};
    }
}

// Undoes what pickUp and the moves set going, so that the next tool starts with no sound, marker
// or particles left over from this one.
void bathroom::putBack(int tool) {
    const ToolRow& row = kTools[index(tool)];
    if (row.armsVoiceCue) {
        cancelVoiceCue();
        // Clearing the flag along with the pending cue lets the next use of the tool arm it again.
        voiceCueFlags[index(tool)] = 0;
    }
    if (row.loopSound) {
        LoopingSound& loop = loops[index(tool)];
        loop.stop(*this);
        // A finished comb task keeps the comb quiet for the rest of the visit.
        if (tool != kComb || visit.combCount != kCombCountDone) loop.flag = 0;
    }
    if (tool == kSpray) {
        AISSound::stopEffect(lastSpraySound);
        // The puff timer repeats until it is unscheduled, and once the finger is up no further
        // move can notice that the can has left the body.
        stopPuffs();
        // The lift may come while the puffing picture shows, so the can is set back to its resting
        // one.
        if (AISImage* can = toolInHand[index(kSpray)]) can->imageChange(kSprayCanPictures[0]);
    }
    if (AISImage* held = toolInHand[index(tool)]) held->setPosition(kToolsParked);
    const MarkerSet markers = markersOf(tool);
    // The hair markers have a parking spot of their own; a tool without markers passes an empty
    // set and nothing moves.
    parkMarkers<engine::Sprite>(markers.markers, markers.parked);
    if (const Follower follower = followerOf(tool); follower.node)
        follower.node->setPosition(follower.parked);
    endToolMove(tool, toolIcons[index(tool)]);
}

}  // namespace quillamore
