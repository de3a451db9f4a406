/*
 * Builds the bedroom and turns each touch into work for one tool. buildRoom lays down the
 * background, animal, close-ups, panel, dirt and tools in hand. A touch that begins on a button or
 * close-up tool sets currentTool, and the move and end handlers switch on that value. A move runs
 * the shared steps and then the tool's own step; a release parks what was in use and stops its
 * sound. An open close-up takes the touches away from the panel.
 */
#include "bedroom/badroomview.h"

#include "app/GameState.h"
#include "room/Markers.h"
#include "room/RoomGeometry.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISSound.h"
#include "toolkit/AISString.h"

#include <engine/scene/LayerColor.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Sprite.h>
#include <engine/services/Log.h>

#include <string>

namespace quillamore {
namespace {

using namespace bedroom;

constexpr float kGermWobbleSeconds = 1.0f;
// Parking spots, far outside the window.
constexpr engine::Vec2 kHairGone{100000, 10000};
// The three parking spots for dirt are body pixels, because the pictures they place are children
// of the body.
constexpr engine::Vec2 kDotGone{100000, 100000};
constexpr engine::Vec2 kGermGone{100000, 10000};
// Handed to setPosition unscaled when the beam is released, while its first parking spot is
// kParked put through space.point.
constexpr engine::Vec2 kBeamParked{14000, 14000};
constexpr float kMarkerScale = 0.8f, kMarkerPulseTo = 0.6f;
constexpr float kGermMarkerScale = 0.9f, kGermMarkerPulseTo = 0.7f;
// By germ index, so the first germ's blast is yellow and the second's green.
constexpr engine::Color3B kBlastColours[kGermCount] = {
    {255, 255, 0}, {0, 255, 0}, {255, 0, 0}, {255, 0, 255}};
constexpr InstructionSlide kInstructionSlide{"badroom_vew hint%d.png", {130, 650}, {-250, 650}};

}  // namespace

bool badroomview::buildRoom() {
    // Each of the six dust spots that must be wiped starts fully opaque.
    dustOpacities.fill(255);
    germPicturePhase = 0;
    teethProgress = 0;
    earProgress = 0;

    background = addFullScaleBackground(this, "Backgrounds-Ipad-Size.png", space);
    panel = addScaledPicture(this, "bedroomPenal.png", space.point(384, 200), space.scaleX, space.scaleY);
    setchar();
    startIdleTimer(kIdleFirstDelay);

    buildTeethCloseUp();
    buildEarCloseUp();
    buildPanel();
    // Dirt hangs on the body, so without one nothing is built, the dirt and marker arrays keep
    // their null pointers and the wobble timer is not started.
    if (hasAnimal && avatar.body()) buildDirt();
    buildToolsInHand();

    // Both targets are children of the room in design space, unlike the dirt, whose positions are
    // body pixels. They use the marker picture at half the room's scale and are hidden, giving the
    // mouth and ear a place without anything to see.
    const AnimalLayout& layout = animalLayout(char_selected);
    const auto addTarget = [&](engine::Vec2 design) {
        AISImage* target = addScaledPicture(this, kMarkerImage, space.point(design), 0.5f * space.scaleX,
                                            0.5f * space.scaleY);
        if (target) target->setVisible(false);
        return target;
    };
    mouthTarget = addTarget(layout.mouthTarget);
    earTarget = addTarget(layout.earTarget);
    instructionPictures.build(this, kInstructionSlide, kToolCount, space);
    buildFrame();
    return true;
}

void badroomview::buildPanel() {
    for (int tool = 1; tool <= kToolCount; ++tool) {
        const ToolRow& row = kTools[index(tool)];
        toolButtons[index(tool)] =
            addScaledPicture(this, row.button, space.point(row.buttonAt), space.scaleX, space.scaleY);
    }
}

// Hangs hairs, dots, germs, blasts and markers on the body. A task already finished in
// badroomingry still gets its pictures, but at a far parking spot, so the arrays are filled the
// same way in both cases.
void badroomview::buildDirt() {
    engine::Sprite* body = avatar.body();
    const AnimalLayout& layout = animalLayout(char_selected);
    for (int i = 0; i < kHairCount; ++i) {
        // A flag of 1 means the combing was finished earlier. The tables count from 0 and the
        // picture files from 1, so hair 0 loads "Combo Hair (1).png".
        const engine::Vec2 at =
            badroomingry[kComb] == 1 ? kHairGone : layout.hairs[static_cast<std::size_t>(i)];
        hairs[static_cast<std::size_t>(i)] = AISImage::imageAdd(
            body, AISString::stringWithFormat("Combo Hair (%d).png", i + 1)->fetchstring(), at.x, at.y);
    }
    for (int i = 0; i < kDotCount; ++i) {
        const engine::Vec2 at =
            badroomingry[kSpray] == 1 ? kDotGone : layout.dots[static_cast<std::size_t>(i)];
        blackDots[static_cast<std::size_t>(i)] = AISImage::imageAdd(
            body, AISString::stringWithFormat("Black Dot (%d).png", i + 1)->fetchstring(), at.x, at.y);
    }
    const bool germsDone = badroomingry[kGermRemover] == 1;
    for (int i = 0; i < kGermCount; ++i) {
        const engine::Vec2 at = germsDone ? kGermGone : layout.germs[static_cast<std::size_t>(i)];
        // Starting with kGermPictures matches germPicturePhase 0; the first tick of anigerms then
        // shows the wobble pictures.
        germs[static_cast<std::size_t>(i)] =
            AISImage::imageAdd(body, kGermPictures[static_cast<std::size_t>(i)], at.x, at.y);
    }
    for (int i = 0; i < kGermCount; ++i) {
        // With the germs gone the blasts are only placeholders at the body's origin.
        AISImage* blast = germsDone ? AISImage::imageAdd(body, kMarkerImage)
                                    : AISImage::imageAdd(body, "germs_blast_1.png",
                                                         layout.germs[static_cast<std::size_t>(i)].x,
                                                         layout.germs[static_cast<std::size_t>(i)].y);
        if (blast) {
            // A blast waits at scale 0, so it stays unseen until something scales it up.
            blast->setScale(0);
            if (!germsDone) blast->setColor(kBlastColours[i]);
        }
        germBlasts[static_cast<std::size_t>(i)] = blast;
    }
    // Finished germs are parked out of sight, so the timer that swaps their pictures runs only
    // while there are germs to show.
    if (!germsDone)
        schedule(schedule_selector(badroomview::anigerms), kGermWobbleSeconds, kRepeatForever,
                 kGermWobbleSeconds);

    // One marker for each piece of dirt, parked until pickUp shows the set that belongs to the
    // tool.
    for (engine::Sprite*& marker : hairMarkers)
        marker = addMarker(body, kParked, kMarkerScale, kMarkerScale, kMarkerPulseTo, kMarkerScale);
    for (engine::Sprite*& marker : dotMarkers)
        marker = addMarker(body, kParked, kMarkerScale, kMarkerScale, kMarkerPulseTo, kMarkerScale);
    for (engine::Sprite*& marker : germMarkers)
        marker = addMarker(body, kParked, kGermMarkerScale, kGermMarkerScale, kGermMarkerPulseTo,
                           kGermMarkerScale);
}

// Each tool's held picture is separate from its panel button and waits far away until a move
// carries it under the finger.
void badroomview::buildToolsInHand() {
    const engine::Vec2 parked = space.point(kParked);
    for (int tool = 1; tool <= kToolCount; ++tool)
        toolInHand[index(tool)] =
            addScaledPicture(this, kTools[index(tool)].inHand, parked, space.scaleX, space.scaleY);
    // The anchor is halfway across and 95% of the way up, so the position given to the remover
    // falls just below its top edge and the rest of the picture hangs beneath.
    if (AISImage* remover = toolInHand[index(kGermRemover)])
        remover->setAnchorPoint(engine::Vec2(0.5f, 0.95f));
    // The puff is attached to the can and placed in the can's pixels, so this must follow the loop
    // that makes the can.
    sprayPuff = addSprayPuff(toolInHand[index(kSpray)], kPuffAt);
    // The beam belongs to the room and not to the remover, so parking the remover does not move
    // it; releasePanelTool parks it separately.
    laserBeam = addScaledPicture(this, "bedroomLazer.png", parked, space.scaleX, space.scaleY);
}

// Flips the phase between 0 and 1 and gives all four germs the matching picture set, so they
// change together.
void badroomview::anigerms(float) {
    germPicturePhase = germPicturePhase == 0 ? 1 : 0;
    const auto& pictures = germPicturePhase == 1 ? kGermWobblePictures : kGermPictures;
    for (std::size_t i = 0; i < germs.size(); ++i)
        if (AISImage* germ = germs[i]) germ->imageChange(pictures[i]);
}

// --- tool handling

void badroomview::roomTouchBegan() {
    // With an animal present the log gives body pixels, the same units as the hair, dot and germ
    // tables.
    const engine::Vec2 logged = avatar.body() ? avatar.body()->convertToNodeSpace(touchPoint) : touchPoint;
    logTouchLocation(logged);
    if (!hasAnimal) return;

    // State 1 means the close-up is open. The return below applies even when the touch misses the
    // brush, which keeps the panel's tools from being picked up behind it.
    if (teethState == 1) {
        if (closeUpBrush && windowBox(closeUpBrush).containsPoint(touchPoint)) {
            AISSound::playEffect(kClickSound);
            currentTool = kCloseUpBrush;
        }
        return;
    }
    if (earState == 1) {
        if (closeUpEarCleaner && windowBox(closeUpEarCleaner).containsPoint(touchPoint)) {
            AISSound::playEffect(kClickSound);
            currentTool = kCloseUpEarCleaner;
        }
        return;
    }
    // A result of 0 means no button was hit; tool numbers start at 1.
    if (const int tool = toolButtonAt<AISImage>(toolButtons, touchPoint)) pickUp(tool);
}

// Makes a panel tool current and shows the markers for its dirt. The toothbrush and ear cleaner
// have none, since they are carried to the mouth and ear targets.
void badroomview::pickUp(int tool) {
    AISSound::playEffect(kClickSound);
    instructionPictures.rearm(tool);
    const AnimalLayout& layout = animalLayout(char_selected);
    switch (tool) {
        case kComb:
            showMarkers<AISImage, engine::Sprite>(hairs, hairMarkers, layout.hairs, layout.hairs);
            break;
        case kSpray:
            showMarkers<AISImage, engine::Sprite>(blackDots, dotMarkers, layout.dots, layout.dots);
            break;
        case kGermRemover:
            showMarkers<AISImage, engine::Sprite>(germs, germMarkers, layout.germs, layout.germs);
            break;
        default:
            break;
    }
    currentTool = tool;
}

// For a panel tool the shared steps come first, so the picture has been carried to the finger
// before the tool's own step runs. The close-up tools skip them: their values, 101 and 102, would
// index far outside the five-slot tool arrays.
void badroomview::roomTouchMoved() {
    logTouchLocation(touchPoint);
    switch (currentTool) {
        case kComb:
            commonMoveSteps(kComb);
            combMove();
            break;
        case kToothbrush:
        case kEarCleaner:
            commonMoveSteps(currentTool);
            dropOnTarget(currentTool);
            break;
        case kSpray:
            commonMoveSteps(kSpray);
            sprayMove();
            break;
        case kGermRemover:
            commonMoveSteps(kGermRemover);
            germRemoverMove();
            break;
        case kCloseUpBrush:
            closeUpBrushMove();
            break;
        case kCloseUpEarCleaner:
            closeUpEarCleanerMove();
            break;
        default:
            break;
    }
}

// The voice cue flag is passed on only while the task is unfinished in badroomingry. The remover's
// limit is a design height and is scaled before the comparison: with scaleY at 0.5 it is 375. At
// or above it the remover's picture keeps its last place, yet germRemoverMove still runs.
void badroomview::commonMoveSteps(int tool) {
    startToolMove(tool, badroomingry[tool] != 1 ? &voiceCueFlags[index(tool)] : nullptr,
                  toolButtons[index(tool)]);
    // The germ remover stays below the top band of the screen.
    if (tool != kGermRemover || touchPoint.y < kGermRemoverTopBand * space.scaleY)
        carryUnderFinger(toolInHand[index(tool)], touchPoint);
}

// A close-up tool only has its looping sound reset here; it is not parked as the panel tools are.
void badroomview::roomTouchEnded() {
    switch (currentTool) {
        case kComb:
        case kToothbrush:
        case kSpray:
        case kGermRemover:
        case kEarCleaner:
            releasePanelTool(currentTool);
            break;
        case kCloseUpBrush:
            brushingLoop.reset(*this);
            break;
        case kCloseUpEarCleaner:
            earBudLoop.reset(*this);
            break;
        default:
            break;
    }
}

// Undoes what picking up and moving the tool set going: the pending cue, the sound, the markers,
// the beam and the held picture.
void badroomview::releasePanelTool(int tool) {
    cancelVoiceCue();
    switch (tool) {
        case kComb:
            combLoop.reset(*this);
            parkMarkers<engine::Sprite>(hairMarkers, kParked);
            break;
        case kSpray:
            AISSound::stopEffect(lastSpraySound);
            parkMarkers<engine::Sprite>(dotMarkers, kParked);
            break;
        case kGermRemover:
            AISSound::stopEffect(lastLaserSound);
            parkMarkers<engine::Sprite>(germMarkers, kParked);
            if (laserBeam) laserBeam->setPosition(kBeamParked);
            break;
        default:
            break;
    }
    if (AISImage* held = toolInHand[index(tool)]) held->setPosition(space.point(kParked));
    // An unfinished task gets its flag back to 0, so the next move starts with a fresh cue; a
    // finished one keeps the flag as it is.
    if (!doneInThisVisit(tool)) voiceCueFlags[index(tool)] = 0;
    endToolMove(tool, toolButtons[index(tool)]);
}

// Looks at this screen's own counters, which begin at 0 with each new screen, whereas badroomingry
// also remembers earlier visits. For the close-ups 1 is open and 2 is finished.
bool badroomview::doneInThisVisit(int tool) const {
    switch (tool) {
        case kComb:
            return hairCount == 7;
        case kToothbrush:
            return teethState == 2;
        case kSpray:
            return sprayFinished == 15;
        case kGermRemover:
            return germsFinished == 1;
        case kEarCleaner:
            return earState == 2;
        default:
            return false;
    }
}

}  // namespace quillamore
