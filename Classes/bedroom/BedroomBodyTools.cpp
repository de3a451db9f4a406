// The three bedroom tools that work on the body itself: the comb pulls the hairs off, the spray
// sprays the black dots away and the germ remover's laser zaps the germs.

#include "app/GameState.h"
#include "bedroom/badroomview.h"
#include "room/Markers.h"
#include "room/RoomGeometry.h"
#include "toolkit/AISActionInterval.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISMoveTo.h"
#include "toolkit/AISScaleTo.h"
#include "toolkit/AISSequence.h"
#include "toolkit/AISSound.h"
#include "toolkit/AISTimer.h"

#include <engine/actions/Place.h>
#include <engine/scene/Sprite.h>
#include <engine/services/Log.h>

namespace quillamore {
namespace {

using namespace bedroom;

constexpr engine::Vec2 kFarParked{14000, 14000};
// A sprayed dot leaves for good: far outside the window whatever the body's size.
constexpr engine::Vec2 kDotSprayed{100000, 100000};
constexpr engine::Vec2 kBlastGone{14000, 14400};
// Added to a piece's index plus one to mark it as taken: hair 0 gets tag 101, germ 3 gets 104. The
// tag doubles as the record of progress, so nothing else may give these pieces tags in that range.
constexpr int kTakenTagBase = 100;
// Replaces the taken tags once the germ task is complete, so 101 becomes 1001. The completion test
// looks for the exact taken tags, so this keeps it from passing again on later moves.
constexpr int kGermsDoneTagBase = 1000;
// As long as the whole puff in sprayMove: 0.2 s growing, 0.2 s shrinking and 0.1 s moving back
// make 0.5 s.
constexpr float kSettouchDelay = 0.5f;

// The base itself does not count as taken. With a count of 6 the accepted tags are 101 to 106.
bool takenTag(int tag, int count) {
    return tag > kTakenTagBase && tag <= kTakenTagBase + count;
}

}  // namespace

void badroomview::combMove() {
    const engine::Rect reach = reachAround(touchPoint, kCombReach, space);
    for (int i = 0; i < kHairCount; ++i) {
        AISImage* hair = hairs[static_cast<std::size_t>(i)];
        // The tag is set at the moment of the hit, while the hair still falls for 0.5 s, so a hair
        // that crosses the finger's reach on its way down is not counted twice.
        if (!hair || takenTag(hair->getTag(), kHairCount)) continue;
        if (reach.containsPoint(windowPosition(hair))) {
            combLoop.startOnce(*this, "comb.m4a");
            engine::log("intersect");
            hair->stopAllActions();
            // The hair falls towards the body's bottom edge under the finger's x, then leaves.
            hair->runAction(AISSequence::applySequence(AISMoveTo::applyMove(0.5f, touchPoint.x, 0),
                                                       engine::Place::create(kParked), nullptr));
            hair->setTag(kTakenTagBase + i + 1);
            ++hairCount;
            engine::log("particomb===%d", hairCount);
            if (engine::Sprite* marker = hairMarkers[static_cast<std::size_t>(i)])
                marker->setPosition(kParked);
        }
        // Tested inside the loop, right after the count may have gone up, so the task finishes in
        // the same pass that takes the last hair.
        if (hairCount == kHairCount) {
            playFinishingBurst(kBurstAt);
            AISSound::playEffect("good.mp3");
            combLoop.stop(*this);
            buttinshow();
            badroomingry[kComb] = 1;
            instructionPictures.slideOut(kComb);
            // Moves the count off kHairCount so that the completion block does not run again.
            // Whatever value stands here has to differ from kHairCount.
            hairCount = 7;
        }
    }
}

void badroomview::sprayMove() {
    AISImage* can = toolInHand[index(kSpray)];
    const engine::Rect reach = reachAround(touchPoint, kSprayReach, space);
    for (int i = 0; i < kDotCount; ++i) {
        AISImage* dot = blackDots[static_cast<std::size_t>(i)];
        // A dot once sprayed is on its way out and is not hit again.
        if (!dot || dotSprayed[static_cast<std::size_t>(i)] || !reach.containsPoint(windowPosition(dot)))
            continue;
        if (can) can->imageChange("bathroomSpary-Use-2.png");
        lastSpraySound = AISSound::playEffect("Single Spray.mp3");
        if (sprayPuff) {
            // A new hit restarts the puff. Without the stop, the old and new sequences would both
            // drive its scale and position.
            sprayPuff->stopAllActions();
            sprayPuff->runAction(AISSequence::applySequence(
                AISScaleTo::applyScale(0.2f, 1.0f), engine::Place::create(kFarParked),
                AISScaleTo::applyScale(0.2f, 0), AISMoveTo::applyMove(0.1f, kPuffAt.x, kPuffAt.y), nullptr));
        }
        // The wait equals the puff's growing time, so the dot disappears just as the puff reaches
        // full size.
        dot->runAction(AISSequence::applySequence(AISActionInterval::applyActionInterval(0.2f),
                                                  engine::Place::create(kDotSprayed), nullptr));
        dotSprayed[static_cast<std::size_t>(i)] = true;
        if (engine::Sprite* marker = dotMarkers[static_cast<std::size_t>(i)]) marker->setPosition(kParked);
        AISTimer::AISScheduleOnce(this, schedule_selector(badroomview::settouch), kSettouchDelay);
    }

    // Every dot sprayed in this visit and gone (0.2 s after its hit) completes the task once.
    bool allGone = true;
    // The exact comparison works because Place sets this very constant, with no interpolation that
    // could leave a rounding error. A null dot keeps the task open.
    for (std::size_t i = 0; i < blackDots.size(); ++i)
        allGone = allGone && blackDots[i] && dotSprayed[i] && blackDots[i]->getPosition() == kDotSprayed;
    // sprayFinished is the latch: the dots stay at kDotSprayed, so without it each later move
    // would play the ending again.
    if (allGone && sprayFinished == 0) {
        buttinshow();
        playFinishingBurst(kBurstAt);
        sprayFinished = 15;
        badroomingry[kSpray] = 1;
        AISSound::playEffect("very nice.mp3");
        instructionPictures.slideOut(kSpray);
    }
}

// Timer callback set by sprayMove on a hit. It gives the can its resting picture back once the
// puff has run out.
void badroomview::settouch(float) {
    enableRoomTouches();
    if (AISImage* can = toolInHand[index(kSpray)]) can->imageChange("bathroomSpary-Use-1.png");
    engine::log("parti== %d", sprayFinished);
}

void badroomview::germRemoverMove() {
    const float sx = space.scaleX, sy = space.scaleY;
    // Below the top band the laser follows the finger, as the remover does.
    if (touchPoint.y < kGermRemoverTopBand * sy && laserBeam)
        laserBeam->setPosition(touchPoint.x + 90 * sx, touchPoint.y + 55 * sy);
    if (laserBeam) reorderChild(laserBeam, kToolInHandZ);

    const engine::Rect reach = reachAround(touchPoint, kLaserReach, space);
    for (int i = 0; i < kGermCount; ++i) {
        AISImage* germ = germs[static_cast<std::size_t>(i)];
        // No tag is tested here. A zapped germ is parked far outside the finger's reach, and that
        // is what keeps it from being hit twice.
        if (!germ || !reach.containsPoint(windowPosition(germ))) continue;
        engine::log("inter");
        if (AISImage* blast = germBlasts[static_cast<std::size_t>(i)]) {
            blast->stopAllActions();
            blast->runAction(AISSequence::applySequence(AISScaleTo::applyScale(0.1f, 0.5f * sx, 0.5f * sy),
                                                        AISActionInterval::applyActionInterval(0.5f),
                                                        engine::Place::create(kBlastGone), nullptr));
        }
        germ->setPosition(kFarParked);
        germ->setTag(kTakenTagBase + i + 1);
        lastLaserSound = AISSound::playEffect("LASER.m4a");
        if (engine::Sprite* marker = germMarkers[static_cast<std::size_t>(i)])
            marker->setPosition(kFarParked);
        // The timer belongs to the layer and not to a single germ, so the first hit stops it for
        // the whole group.
        unschedule(schedule_selector(badroomview::anigerms));
    }

    bool allZapped = true;
    for (int i = 0; i < kGermCount; ++i) {
        const AISImage* germ = germs[static_cast<std::size_t>(i)];
        // Each germ must carry its own tag, 101 to 104 by index. A germ that failed to load keeps
        // the task from completing.
        allZapped = allZapped && germ && germ->getTag() == kTakenTagBase + i + 1;
    }
    if (allZapped) {
        buttinshow();
        instructionPictures.slideOut(kGermRemover);
        playFinishingBurst(kBurstAt);
        for (int i = 0; i < kGermCount; ++i)
            if (AISImage* germ = germs[static_cast<std::size_t>(i)]) germ->setTag(kGermsDoneTagBase + i + 1);
        AISSound::playEffect("very nice.mp3");
        germsFinished = 1;
        badroomingry[kGermRemover] = 1;
    }
}

}  // namespace quillamore
