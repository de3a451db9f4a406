/*
 * Builds the hospital room and turns touches into work with one tool at a time. Building reads
 * hosptialingry, indexed by tool number, so that a task finished earlier comes back with its hurts
 * moved away and the steps it unlocks open. A touch on the panel goes through pickUp, which
 * prepares the plate, the instruction pictures and the markers and ends by setting currentTool.
 * Moves and lifts are then dispatched on currentTool alone, and a tool's own steps may clear it in
 * the middle of a drag. Those steps come back here for startMoveSteps, putBack and park.
 */
#include "hospital/hospitalview.h"

#include "app/GameState.h"
#include "room/Markers.h"
#include "room/RoomGeometry.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISMoveTo.h"
#include "toolkit/AISSound.h"
#include "toolkit/AISString.h"

#include <engine/scene/Sprite.h>

namespace quillamore {
namespace {

using namespace hospital_tables;

// Treated hurts are still created, but at far-off points like this one, so the arrays keep their
// pictures while a tool dragged inside the window does not reach them. The value is used as window
// points, without going through space.point.
constexpr engine::Vec2 kCottonRestored{100000, 10000};
constexpr engine::Vec2 kBandageWoundRestored{100000, 100000};
// An eye at design x 300, for example, would be put at 30000 before scaling.
constexpr float kSoreEyeRestoredFactor = 100;  // times the eye's x: far off to the right
constexpr engine::Vec2 kPanelAt{660, 520};
constexpr engine::Vec2 kIconAt{55, 55};  // in the button's pixels
constexpr float kButtonScale = 0.8f;
// Out of 255. It marks the cotton and the bandage while their step is still locked; the steps that
// unlock them raise the icon to 255.
constexpr std::uint8_t kDimmedIcon = 150;
constexpr engine::Vec2 kFirstDropAt{400, 725};
constexpr int kEyeDropZ = 15;
constexpr int kPlateDropZoneZ = 5;
constexpr float kProbeScale = 0.3f;
constexpr float kRestoredBandageScale = 0.8f;
constexpr engine::Vec2 kPlateWaiting{-250, 350};
constexpr engine::Vec2 kPlateIn{100, 350};
constexpr engine::Vec2 kPlateOut{-200, 350};
constexpr float kPlateSeconds = 0.5f;
constexpr InstructionSlide kInstructionSlide{"hospital_view hint%d.png", {130, 650}, {-250, 650}};
constexpr const char* kPainLine = "its hurting i am in lots of pain.mp3";

// The format must hold exactly one %d: "hospitalInjury-%d.png" with 2 gives
// "hospitalInjury-2.png". The result is a std::string of its own, so a caller may pass its c_str()
// straight into a call, but must not keep that pointer after the statement.
std::string numbered(const char* format, int n) {
    return AISString::stringWithFormat(format, n)->fetchstring();
}

}  // namespace

// Looked up from char_selected at each call, so nothing has to be refreshed when the animal
// changes; a number outside 1 to 4 gives the first animal's layout.
const AnimalLayout& hospitalview::layout() const {
    return animalLayout(char_selected);
}

// Accepts null, so callers need not check whether a picture was made. The point is set unscaled in
// the parent's coordinates, which for a child of the body means body pixels.
void hospitalview::park(engine::Node* node) const {
    if (node) node->setPosition(kParked);
}

// Null for kNoTool and for the tap on the parked dropper. The bandage's answer changes during
// play, because takeNewBandage puts a new picture in bandageInHand at each tap; older bandages are
// no longer reached from here.
AISImage* hospitalview::toolHeld(int tool) const {
    switch (tool) {
        case kRemover:
            return remover;
        case kDropper:
            return dropper;
        case kPlucker1:
        case kPlucker2:
            // index() counts from 1, hence the + 1: tool 3 gives element 0 and tool 4 gives
            // element 1.
            return pluckers[index(tool - kPlucker1 + 1)];
        case kCotton:
            return cottonPad;
        case kBandage:
            return bandageInHand;
        default:
            return nullptr;
    }
}

// --- building

bool hospitalview::buildRoom() {
    dropperMode = 0;
    AISSound::playEffect(kPainLine);
    setTouchEnabled(true);
    // Full opacity at the start. The cotton takes 5 off a wound per rubbing move, so 51 moves
    // bring it to 0 and the next one takes the wound away.
    laserStates.fill(255);
    cottonOpacities.fill(255);
    // The unlocking chain is rebuilt from the finished tasks: plucker 2 opens the cotton, the
    // cotton opens the bandage. Both flags must be set before buildPanel, which dims the icons by
    // them.
    cottonEnabled = hosptialingry[kPlucker2] == 1;
    bandageEnabled = hosptialingry[kCotton] == 1;

    background = addFullScaleBackground(this, "hospitalBackgrounds-I-Pad-Size.png", space);
    panel = addScaledPicture(this, "hospitalPenal.png", space.point(kPanelAt), 0.85f * space.scaleX,
                             space.scaleY);
    setchar();
    startIdleTimer(kIdleFirstDelay);
    buildPanel();
    buildToolsInHand();
    buildHurts();
    buildMarkers();
    buildPlate();
    buildFrame();
    instructionPictures.build(this, kInstructionSlide, kToolCount, space);
    return true;
}

void hospitalview::buildPanel() {
    for (int tool = 1; tool <= kToolCount; ++tool) {
        const ToolRow& row = kTools[index(tool)];
        AISImage* button = addScaledPicture(this, "hospitalButton.png", space.point(row.buttonAt),
                                            kButtonScale * space.scaleX, kButtonScale * space.scaleY);
        toolButtons[index(tool)] = button;
    }
    for (int tool = 1; tool <= kToolCount; ++tool) {
        AISImage* button = toolButtons[index(tool)];
        // The icon is a child of its button and is placed in the button's pixels. Without a button
        // there is no icon, so users of toolIcons check for null.
        AISImage* icon =
            button ? AISImage::imageAdd(button, kTools[index(tool)].icon, kIconAt.x, kIconAt.y) : nullptr;
        toolIcons[index(tool)] = icon;
    }
    if (AISImage* icon = toolIcons[index(kCotton)]) icon->setOpacity(cottonEnabled ? 255 : kDimmedIcon);
    if (AISImage* icon = toolIcons[index(kBandage)]) icon->setOpacity(bandageEnabled ? 255 : kDimmedIcon);
}

// Makes the tools once and leaves them parked. Picking up a plucker or the cotton does not move
// it; it appears at the finger with the first move.
void hospitalview::buildToolsInHand() {
    const auto inHand = [&](const char* file) {
        return addScaledPicture(this, file, kParked, space.scaleX, space.scaleY);
    };
    remover = inHand(kTools[index(kRemover)].inHand);
    // Puts the finger near one end of the picture instead of at its middle: 30% across and 93%
    // along its height.
    if (remover) remover->setAnchorPoint(engine::Vec2(0.3f, 0.93f));
    laserBeam = inHand("hospitalLazer-Use.png");
    dropper = inHand(kTools[index(kDropper)].inHand);
    for (int p = 0; p < kPluckerCount; ++p)
        pluckers[static_cast<std::size_t>(p)] = inHand(kPluckers[p].openImage);
    cottonPad = inHand(kTools[index(kCotton)].inHand);
    // The bandage has no in-hand picture in kTools, so its icon picture serves. This first one is
    // a placeholder that takeNewBandage replaces.
    bandageInHand = inHand(kTools[index(kBandage)].icon);
    // One per bandage wound, parked until bandageMove sets it on the spot where that wound was
    // covered.
    for (AISImage*& applied : appliedBandages) applied = inHand("hospitalBandage-Use-1.png");
}

// Without an animal nothing is built here. Otherwise the hurts are created whether or not their
// task is finished; the task's flag decides only where they are put.
void hospitalview::buildHurts() {
    if (!hasAnimal) return;
    const AnimalLayout& animal = layout();
    const float sx = space.scaleX, sy = space.scaleY;
    // The design point is scaled here, but gone is taken as given, so a caller that has a design
    // point must scale it first, as the sore eyes do.
    const auto hurt = [&](const char* file, engine::Vec2 design, bool treated, engine::Vec2 gone) {
        return addScaledPicture(this, file, treated ? gone : space.point(design), sx, sy);
    };

    // The laser wounds hang on the body and use its pixels, so their points skip space.point. If
    // the body is missing only these are left out.
    if (engine::Sprite* body = avatar.body())
        for (int i = 0; i < kHurtCount; ++i) {
            const engine::Vec2 at =
                hosptialingry[kRemover] == 1 ? kParked : animal.laserWounds[static_cast<std::size_t>(i)];
            laserWounds[static_cast<std::size_t>(i)] =
                AISImage::imageAdd(body, numbered("hospitalInjury-%d.png", i + 1).c_str(), at.x, at.y);
        }
    for (int eye = 0; eye < kEyeCount; ++eye) {
        const engine::Vec2 at = animal.soreEyes[static_cast<std::size_t>(eye)];
        soreEyes[static_cast<std::size_t>(eye)] =
            hurt(animal.soreEyePictures[eye], at, hosptialingry[kDropper] == 1,
                 space.point(at.x * kSoreEyeRestoredFactor, at.y));
    }
    const auto pluckerHurts = [&](int p) {
        const PluckerRow& row = kPluckers[static_cast<std::size_t>(p)];
        for (int i = 0; i < kHurtCount; ++i)
            pluckerItems[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)] =
                hurt(numbered(row.itemPicture, i + 1).c_str(),
                     animal.pluckerItems[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)],
                     hosptialingry[row.tool] == 1, row.restoredAt);
    };
    pluckerHurts(0);
    for (int i = 0; i < kHurtCount; ++i)
        bandageWounds[static_cast<std::size_t>(i)] =
            hurt(numbered("hospitalBandage-Injury-(%d).png", i + 1).c_str(),
                 animal.bandageWounds[static_cast<std::size_t>(i)], hosptialingry[kBandage] == 1,
                 kBandageWoundRestored);
    // Shown when the room is built with the bandage task already done. During play the applied
    // bandages do this job, at points of their own.
    if (hosptialingry[kBandage] == 1)
        for (int i = 0; i < kHurtCount; ++i) {
            const engine::Vec2 at = animal.restoredBandages[static_cast<std::size_t>(i)];
            restoredBandages[static_cast<std::size_t>(i)] =
                addScaledPicture(this, kTools[index(kBandage)].icon, space.point(at),
                                 kRestoredBandageScale * sx, kRestoredBandageScale * sy);
        }
    for (int i = 0; i < kHurtCount; ++i)
        cottonWounds[static_cast<std::size_t>(i)] = hurt(
            numbered("hospitalCotton-Injury-%d.png", i + 1).c_str(),
            animal.cottonWounds[static_cast<std::size_t>(i)], hosptialingry[kCotton] == 1, kCottonRestored);
    pluckerHurts(1);

    for (int eye = 0; eye < kEyeCount; ++eye) {
        const engine::Vec2 at = eye == 0 ? space.point(kFirstDropAt) : kParked;
        // Created without a parent so that addChild below can give it its own z. Scale 0 keeps it
        // from being seen until something scales it up.
        AISImage* drop = AISImage::imageAdd(nullptr, "hospitalEye-Drop-Use.png", at.x, at.y);
        if (drop) {
            drop->setScale(0, 0);
            addChild(drop, kEyeDropZ);
        }
        eyeDrops[static_cast<std::size_t>(eye)] = drop;
    }
}

// The markers start parked; showMarkersOf brings out those of the tool picked up. The laser
// markers belong to the body and so take scale 1, while the others are scaled to the window.
void hospitalview::buildMarkers() {
    if (!hasAnimal) return;
    const float m = space.meanScale;
    if (engine::Sprite* body = avatar.body())
        for (engine::Sprite*& marker : laserMarkers) marker = addMarker(body, kParked, 1, 1, 0.8f, 1.0f);
    const auto markers = [&](std::array<engine::Sprite*, kHurtCount>& row) {
        for (engine::Sprite*& marker : row)
            marker = addMarker(this, kParked, space.scaleX, space.scaleY, 0.8f * m, m);
    };
    markers(pluckerMarkers[0]);
    markers(bandageMarkers);
    markers(cottonMarkers);
    markers(pluckerMarkers[1]);
}

void hospitalview::buildPlate() {
    const engine::Vec2 at = space.point(kPlateWaiting);
    plate = addScaledPicture(this, "Hand_Plate.png", at, space.scaleX, space.scaleY);
    if (plate) plate->applyFlipX(true);
    // An invisible half-size copy centred on the plate: pluckerMove drops an item when the probe
    // meets this box, so brushing the plate's rim is not enough. It must travel with the plate, or
    // items would be dropped where no plate is seen.
    plateDropZone = AISImage::imageAdd(nullptr, "Hand_Plate.png", at.x, at.y);
    if (plateDropZone) {
        plateDropZone->setScale(0.5f * space.scaleX, 0.5f * space.scaleY);
        plateDropZone->applyFlipX(true);
        plateDropZone->setVisible(false);
        addChild(plateDropZone, kPlateDropZoneZ);
    }
    // The pluckers' gripping tips. They are never shown, but pluckerMove compares their boxes with
    // the items, so their scale sets how closely the tip must be aimed.
    for (AISImage*& probe : probes) {
        probe = addScaledPicture(this, kMarkerImage, kParked, kProbeScale * space.scaleX,
                                 kProbeScale * space.scaleY);
        if (probe) {
            probe->setColor(engine::Color3B{255, 0, 0});
            probe->setVisible(false);
        }
    }
}

// --- tool handling

void hospitalview::roomTouchBegan() {
    logTouchLocation(touchPoint);
    if (!hasAnimal) return;
    // While the dropper waits on an eye, only a tap on it counts.
    if (dropperMode != 0) {
        if (dropper && dropper->boundingBox().containsPoint(touchPoint)) {
            AISSound::playEffect(kClickSound);
            // Not a panel tool: moves ignore this value, and the tap takes effect at the lift,
            // through parkedDropperTapEnd.
            currentTool = kParkedDropperTapped;
        }
        return;
    }
    // A result of 0, which is kNoTool, means that no button was hit and leaves everything as it
    // was.
    if (const int tool = toolButtonAt<AISImage>(toolButtons, touchPoint)) pickUp(tool);
}

// currentTool is set on the last line, so a case that returns early leaves the tool untaken. A tap
// on the locked cotton or bandage still rearms its picture and sends the plate out, but plays no
// click and shows no markers.
void hospitalview::pickUp(int tool) {
    const auto takeDropperPictureOut = [this] { instructionPictures.slideOut(kDropper); };
    switch (tool) {
        case kRemover:
            AISSound::playEffect(kClickSound);
            takeDropperPictureOut();
            instructionPictures.rearm(tool);
            sendPlate(kPlateOut);
            break;
        case kDropper:
            AISSound::playEffect(kClickSound);
            instructionPictures.rearm(tool);
            sendPlate(kPlateOut);
            break;
        case kPlucker1:
        case kPlucker2:
            AISSound::playEffect(kClickSound);
            instructionPictures.rearm(tool);
            // A finished plucker can still be picked up, but the plate stays where it is.
            // completePlucker sets both the task's flag and the items' done value of 2.
            if (hosptialingry[tool] != 1) {
                takeDropperPictureOut();
                if (plucked[index(tool - kPlucker1 + 1)][0].done != 2) sendPlate(kPlateIn);
            }
            break;
        case kCotton:
            instructionPictures.rearm(tool);
            sendPlate(kPlateOut);
            if (!cottonEnabled) return;
            AISSound::playEffect(kClickSound);
            takeDropperPictureOut();
            break;
        case kBandage:
            sendPlate(kPlateOut);
            instructionPictures.rearm(tool);
            if (!bandageEnabled) return;
            AISSound::playEffect(kClickSound);
            takeDropperPictureOut();
            // Must come before the first move, since bandageMove works on whatever bandageInHand
            // points to.
            takeNewBandage();
            break;
        default:
            return;
    }
    showMarkersOf(tool);
    currentTool = tool;
}

// Takes a design point and moves the plate and its drop zone together, in the same time.
void hospitalview::sendPlate(engine::Vec2 design) {
    const engine::Vec2 to = space.point(design);
    for (AISImage* node : {plate, plateDropZone}) {
        if (!node) continue;
        // Drops a slide still under way, such as the delayed exit that completePlucker starts;
        // otherwise that exit could carry the plate off again after it was called in.
        node->stopAllActions();
        node->runAction(AISMoveTo::applyMove(kPlateSeconds, to.x, to.y));
    }
}

// Hands over the hurts' own points and the markers' points, both in the coordinates of the nodes'
// parent. The dropper has no markers and falls to the default.
void hospitalview::showMarkersOf(int tool) {
    const AnimalLayout& animal = layout();
    const auto scaled = [this](const Three& design) {
        Three window{};
        for (std::size_t i = 0; i < window.size(); ++i) window[i] = space.point(design[i]);
        return window;
    };
    switch (tool) {
        case kRemover:
            // Body pixels, unscaled, because these wounds and markers are children of the body.
            // One list serves twice, as each marker sits on its wound.
            showMarkers<AISImage, engine::Sprite>(laserWounds, laserMarkers, animal.laserWounds,
                                                  animal.laserWounds);
            break;
        case kPlucker1:
        case kPlucker2: {
            const std::size_t p = index(tool - kPlucker1 + 1);
            showMarkers<AISImage, engine::Sprite>(pluckerItems[p], pluckerMarkers[p],
                                                  scaled(animal.pluckerItems[p]),
                                                  scaled(animal.pluckerMarkers[p]));
            break;
        }
        case kCotton:
            showMarkers<AISImage, engine::Sprite>(cottonWounds, cottonMarkers, scaled(animal.cottonWounds),
                                                  scaled(animal.cottonMarkers));
            break;
        case kBandage:
            showMarkers<AISImage, engine::Sprite>(bandageWounds, bandageMarkers, scaled(animal.bandageWounds),
                                                  scaled(animal.bandageMarkers));
            break;
        default:
            break;
    }
}

// currentTool is read afresh at each move. Once a bandage sticks or a plucker's task completes it
// is kNoTool, and the rest of the drag does nothing.
void hospitalview::roomTouchMoved() {
    logTouchLocation(touchPoint);
    switch (currentTool) {
        case kRemover:
            return removerMove();
        case kDropper:
            return dropperMove();
        case kPlucker1:
        case kPlucker2:
            // The plucker functions count from 0: tool 3 is plucker 0, tool 4 is plucker 1.
            return pluckerMove(currentTool - kPlucker1);
        case kCotton:
            return cottonMove();
        case kBandage:
            return bandageMove();
        default:
            return;
    }
}

// A tool that cleared currentTool during the drag gets no end step. This is why a used bandage is
// not parked by putBack, and why completePlucker parks the plucker and its probe itself.
void hospitalview::roomTouchEnded() {
    switch (currentTool) {
        case kRemover:
            return removerEnd();
        case kDropper:
            return dropperEnd();
        case kPlucker1:
        case kPlucker2:
            return pluckerEnd(currentTool - kPlucker1);
        case kCotton:
            return cottonEnd();
        case kBandage:
            return bandageEnd();
        case kParkedDropperTapped:
            return parkedDropperTapEnd();
        default:
            return;
    }
}

// Comes first in the pluckers', the cotton's and the bandage's move steps. The tool must be 1 to
// 6, as index() has no element for 0. The voice cue is armed only for a tool that has a line and
// whose task is unfinished; otherwise a null flag is passed.
void hospitalview::startMoveSteps(int tool) {
    const bool armsCue = voiceLineFor(kRoom.voiceLines, tool) && hosptialingry[tool] != 1;
    // Two countings meet here: voiceCueFlags goes by the tool number, toolIcons by the number less
    // one, so tool 4 uses elements 4 and 3.
    startToolMove(tool, armsCue ? &voiceCueFlags[static_cast<std::size_t>(tool)] : nullptr,
                  toolIcons[index(tool)]);
    if (AISImage* held = toolHeld(tool)) reorderChild(held, kToolInHandZ);
}

// The counterpart of startMoveSteps at the lift. For the bandage it parks one that was dragged but
// met no wound.
void hospitalview::putBack(int tool) {
    park(toolHeld(tool));
    endToolMove(tool, toolIcons[index(tool)]);
}

}  // namespace quillamore
