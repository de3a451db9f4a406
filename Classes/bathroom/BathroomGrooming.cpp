// The four bathroom tools that work on the fur: the comb pulls the comb spots off, the laser trimmer
// cuts the long hairs, the hair dryer dries the drops the shower left, and the spray puffs perfume
// while the can is over the animal.

#include "app/GameState.h"
#include "bathroom/bathroom.h"
#include "room/RoomGeometry.h"
#include "toolkit/AISDelayTime.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISMoveTo.h"
#include "toolkit/AISScaleTo.h"
#include "toolkit/AISSequence.h"
#include "toolkit/AISSound.h"

#include <engine/actions/Place.h>
#include <engine/scene/Sprite.h>
#include <engine/services/Log.h>

#include <algorithm>

namespace quillamore {
namespace {

using namespace bathroom_tables;

// A spot or hair taken off gets a tag of its own range, so that it counts once.
constexpr int kCombTagBase = 100;
constexpr int kHairTagBase = 1000;
constexpr float kFallSeconds = 0.5f;
constexpr float kSpotGoneDelay = 0.2f;
constexpr float kHairShrinkSeconds = 0.1f;
constexpr float kPuffInterval = 0.6f;
constexpr float kPuffFirstDelay = 1.0f;
constexpr float kPuffGrowSeconds = 0.3f;
constexpr float kPuffHomeSeconds = 0.1f;

bool taken(int tag, int base, int count) {
    return tag > base && tag <= base + count;
}

}  // namespace

void bathroom::combMove() {
    const engine::Rect reach = reachAround(touchPoint, kCombReach, space);
    for (int i = 1; i <= kCombSpotCount; ++i) {
        AISImage* spot = combSpots[index(i)];
        if (!spot || !reach.containsPoint(windowPosition(spot))) continue;
        loops[index(kComb)].startOnce(*this, kTools[index(kComb)].loopSound);
        if (!taken(spot->getTag(), kCombTagBase, kCombSpotCount)) {
            spot->stopAllActions();
            // It falls to the body's bottom edge at the finger's x (a window x, used as it is), then leaves.
            spot->runAction(AISSequence::applySequence(AISMoveTo::applyMove(kFallSeconds, touchPoint.x, 0),
                                                       AISDelayTime::applyDelay(kSpotGoneDelay),
                                                       engine::Place::create(kBodyParked), nullptr));
            spot->setTag(kCombTagBase + i);
            ++visit.combCount;
            engine::log("%d", visit.combCount);
            if (engine::Sprite* marker = combMarkers[index(i)]) marker->setPosition(kMarkerParked);
        }
        if (visit.combCount == kCombSpotCount) {
            loops[index(kComb)].stop(*this);
            if (AISImage* icon = toolIcons[index(kComb)]) icon->setVisible(true);
            if (AISImage* comb = toolInHand[index(kComb)]) comb->setPosition(kToolsParked);
            visit.combCount = kCombCountDone;
            playFinishingBurst(kBurstAt);
            instructionPictures.slideOut(kComb);
            AISSound::playEffect("good work.mp3");
            bathroomingry[kCombElement] = 1;
        }
    }
}

void bathroom::laserMove() {
    const engine::Rect reach = reachAround(touchPoint, kLaserReach, space);
    for (int i = 1; i <= kHairCount; ++i) {
        AISImage* hair = hairs[index(i)];
        if (!hair || !reach.containsPoint(windowPosition(hair))) continue;
        if (!taken(hair->getTag(), kHairTagBase, kHairCount)) {
            hair->stopAllActions();
            hair->runAction(
                AISSequence::applySequence(AISMoveTo::applyMove(kFallSeconds, hair->getPositionX(), 0),
                                           AISScaleTo::applyScale(kHairShrinkSeconds, 0), nullptr));
            hair->setTag(kHairTagBase + i);
            ++visit.hairCount;
            if (engine::Sprite* marker = hairMarkers[index(i)]) marker->setPosition(kMarkerParked);
        }
        if (visit.hairCount == kHairCount) {
            playFinishingBurst(kBurstAt);
            bathroomingry[kLaserElement] = 1;
            AISSound::playEffect("feeling fresh now.mp3");
            instructionPictures.slideOut(kLaser);
            visit.hairCount = kHairCountDone;
        }
    }
}

// The dryer asks only whether every drop is dry, not whether the shower wetted any: on a fresh visit
// its first move completes the task.
void bathroom::dryerMove() {
    const engine::Rect reach = reachAround(touchPoint, kDryerReach, space);
    for (AISImage* drop : waterDrops) {
        if (!drop || !reach.containsPoint(windowPosition(drop))) continue;
        engine::log("inter sect in the new game");
        drop->setOpacity(0);
    }
    const bool allDry = std::all_of(waterDrops.begin(), waterDrops.end(),
                                    [](const AISImage* drop) { return drop && drop->getOpacity() == 0; });
    if (!allDry || checkpartidryer != 0) return;
    playFinishingBurst(kDryerBurstAt);
    if (AISImage* first = waterDrops[0]) {
        first->setOpacity(1);
        first->setPosition(kBodyParked);
    }
    checkpartidryer = 1;
}

void bathroom::sprayMove() {
    AISImage* can = toolInHand[index(kSpray)];
    const engine::Sprite* body = avatar.body();
    if (can && body && boxesMeet(can, body)) {
        if (visit.sprayRunning == 0) {
            schedule(schedule_selector(bathroom::anispray), kPuffInterval, kRepeatForever, kPuffFirstDelay);
            visit.sprayRunning = 1;
        }
        return;
    }
    stopPuffs();
}

void bathroom::stopPuffs() {
    visit.sprayRunning = 0;
    unschedule(schedule_selector(bathroom::anispray));
}

void bathroom::anispray(float) {
    AISImage* can = toolInHand[index(kSpray)];
    if (visit.sprayPicture == 0) {
        if (can) can->imageChange(kSprayCanPictures[0]);
        visit.sprayPicture = 1;
        return;
    }
    if (can) can->imageChange(kSprayCanPictures[1]);
    if (sprayPuff)
        sprayPuff->runAction(AISSequence::applySequence(
            AISScaleTo::applyScale(kPuffGrowSeconds, space.scaleX, space.scaleY),
            engine::Place::create(kPuffParked), AISScaleTo::applyScale(kPuffGrowSeconds, 0),
            AISMoveTo::applyMove(kPuffHomeSeconds, kPuffAt.x, kPuffAt.y), nullptr));
    lastSpraySound = AISSound::playEffect("Single Spray.mp3");
    visit.sprayPicture = 0;
}

}  // namespace quillamore
