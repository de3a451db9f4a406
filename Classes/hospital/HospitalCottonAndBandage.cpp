// Tools 5 and 6, the last steps: the cotton pad rubs the cotton wounds until they fade away, with a
// rubbing sound looping while it rubs; each tap on the bandage button gives one bandage, which sticks
// to the first open bandage wound it is dragged onto.

#include "app/GameState.h"
#include "hospital/hospitalview.h"
#include "room/Markers.h"
#include "room/RoomGeometry.h"
#include "toolkit/AISSound.h"

#include <engine/scene/Sprite.h>
#include <engine/services/Log.h>

#include <algorithm>

namespace quillamore {
namespace {

using namespace hospital_tables;

constexpr int kRubStep = 5;
constexpr const char* kUsedCottonImage = "hospitalCotton-Use-2.png";
constexpr const char* kAppliedBandageImage = "hospitalBandage-Use-1.png";
constexpr float kUsedBandageFarOff = 10;  // times the applied position's x
constexpr float kUsedBandageScale = 0.8f;

bool all(const std::array<int, kHurtCount>& flags, int value) {
    return std::all_of(flags.begin(), flags.end(), [value](int flag) { return flag == value; });
}

}  // namespace

// --- the cotton pad

void hospitalview::cottonMove() {
    startMoveSteps(kCotton);
    if (!cottonPad) return;
    cottonPad->setPosition(touchPoint);
    for (std::size_t i = 0; i < cottonWounds.size(); ++i) {
        AISImage* wound = cottonWounds[i];
        if (!wound || !boxesMeet(cottonPad, wound)) continue;
        if (cottonPad->imageName() != kUsedCottonImage) cottonPad->imageChange(kUsedCottonImage);
        int& opacity = cottonOpacities[i];
        if (opacity != 0) {
            placeMarker(cottonMarkers[i], kParked);
            opacity -= kRubStep;
            wound->setOpacity(static_cast<std::uint8_t>(opacity));
            cottonLoops[i].startOnce(*this, kCottonRubSounds[i]);
        } else {
            // Faded out already: this rub takes it away.
            wound->setOpacity(0);
            park(wound);
            cottonLoops[i].stop(*this);
            cottonCleaned[i] = 1;
        }
        break;  // one wound a move
    }
    if (all(cottonCleaned, 1)) {
        playFinishingBurst(kBurstAt);
        AISSound::playEffect("feeling good now.mp3");
        hosptialingry[kCotton] = 1;
        cottonCleaned.fill(2);
        instructionPictures.slideOut(kCotton);
        bandageEnabled = true;
        if (AISImage* icon = toolIcons[index(kBandage)]) icon->setOpacity(255);
    }
}

void hospitalview::cottonEnd() {
    for (std::size_t i = cottonLoops.size(); i-- > 0;) {
        if (cottonLoops[i].flag != 0) cottonLoops[i].stop(*this);
        cottonLoops[i].flag = 0;
    }
    putBack(kCotton);
    parkMarkers<engine::Sprite>(cottonMarkers, kParked);
}

// --- the bandage

void hospitalview::takeNewBandage() {
    // The one in hand before stays where it is: on a wound's far-off spot, or parked.
    AISImage* bandage =
        addScaledPicture(this, kTools[index(kBandage)].icon, kParked, space.scaleX, space.scaleY);
    if (!bandage) return;
    bandageInHand = bandage;
    ++bandageCounter;
    engine::log("tag===%d", bandageCounter);
    bandage->setTag(bandageCounter);
}

void hospitalview::bandageMove() {
    startMoveSteps(kBandage);
    if (!bandageInHand) return;
    bandageInHand->setPosition(touchPoint);
    const AnimalLayout& animal = layout();
    for (std::size_t i = 0; i < bandageWounds.size(); ++i) {
        AISImage* wound = bandageWounds[i];
        if (!wound || !boxesMeet(bandageInHand, wound)) continue;
        buttinshow();
        bandageInHand->stopAllActions();
        bandageInHand->imageChange(kAppliedBandageImage);
        AISSound::playEffect("thank you.mp3");
        // The bandage in hand is spent far off to the right; the wound's own applied bandage shows.
        const engine::Vec2 applied = animal.appliedBandages[i];
        bandageInHand->setPosition(space.point(kUsedBandageFarOff * applied.x, applied.y));
        bandageInHand->setScale(kUsedBandageScale * space.meanScale);
        if (AISImage* shown = appliedBandages[i]) shown->setPosition(space.point(applied));
        if (AISImage* icon = toolIcons[index(kBandage)]) icon->setVisible(true);
        park(wound);
        placeMarker(bandageMarkers[i], kParked);
        currentTool = kNoTool;
        bandageApplied[i] = 1;
    }
    if (all(bandageApplied, 1)) {
        playFinishingBurst(kBurstAt);
        AISSound::playEffect("good work.mp3");
        instructionPictures.slideOut(kBandage);
        bandageApplied.fill(2);
        hosptialingry[kBandage] = 1;
        buttinshow();
    }
}

void hospitalview::bandageEnd() {
    putBack(kBandage);
    parkMarkers<engine::Sprite>(bandageMarkers, kParked);
}

}  // namespace quillamore
