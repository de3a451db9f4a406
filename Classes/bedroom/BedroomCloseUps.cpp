// The teeth and ear close-ups: the toothbrush and the ear cleaner dropped on the mouth or the ear open
// a full-window view in which a second, large tool does the cleaning.

#include "app/GameState.h"
#include "bedroom/badroomview.h"
#include "room/Markers.h"
#include "room/RoomGeometry.h"
#include "toolkit/AISActionInterval.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISScaleTo.h"
#include "toolkit/AISSequence.h"
#include "toolkit/AISString.h"
#include "toolkit/AISTimer.h"

#include <engine/actions/Place.h>
#include <engine/scene/LayerColor.h>

#include <algorithm>
#include <string>

namespace quillamore {
namespace {

using namespace bedroom;

constexpr int kCloseUpZ = 10;
// Used as it stands, not scaled from design space, and so far out that the brush tip cannot meet a
// bubble put there.
constexpr engine::Vec2 kBubbleGone{100000, 100000};
constexpr float kOpenSeconds = 0.5f;
constexpr float kLookSeconds = 2.0f;
// Opening takes 0.5 s, the look 2 s and closing 0.5 s, 3 s together; the extra 0.1 s keeps touches
// held until the layer has shrunk away.
constexpr float kLookTouchesOff = 3.1f;
// The task ends only on an opacity of exactly 0, so a starting opacity has to be a multiple of
// this step: 255 needs 51 contacts, while 3 would go to -2 and never count as wiped.
constexpr int kDustStep = 5;
constexpr int kDustCleaningCleanerPicture = 5;  // rubbing this dust at 0 shows the used cleaner

// A full-window colour layer, transparent and closed: it opens by growing from the window's centre.
engine::LayerColor* addCloseUpLayer(engine::Node* room, const DesignSpace& space) {
    engine::LayerColor* layer =
        engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, space.window.width, space.window.height);
    if (!layer) return nullptr;
    // Its own transparency must not hide what it shows.
    layer->setCascadeOpacityEnabled(false);
    layer->setScale(0);
    room->addChild(layer, kCloseUpZ);
    return layer;
}

AISImage* addPicture(engine::Node* parent, const char* file, engine::Vec2 design, const DesignSpace& space,
                     float scaleX, float scaleY) {
    // The layer is as large as the window, so a position scaled for the window also fits inside
    // the layer once it stands at scale 1.
    return addScaledPicture(parent, file, space.point(design), scaleX, scaleY);
}

engine::FiniteTimeAction* shrinkAtOnce() {
    // Zero seconds to scale zero: in a sequence this hides the tool in one step after the wait,
    // before it is moved away.
    return AISScaleTo::applyScale(0, 0);
}

}  // namespace

void badroomview::buildTeethCloseUp() {
    teethCloseUp = addCloseUpLayer(this, space);
    if (!teethCloseUp) return;
    const TeethArt& art = animalLayout(char_selected).teeth;
    // A finished task builds the close-up in its clean state, with the clean pictures and the
    // bubbles out of reach.
    const bool clean = badroomingry[kToothbrush] == 1;
    const float m = space.meanScale, sx = space.scaleX, sy = space.scaleY;
    addPicture(teethCloseUp, art.mouth, {384, 542}, space, 1.05f * m, 1.05f * m);
    upperTeeth = addPicture(teethCloseUp, clean ? art.upperClean : art.upperDirty, art.upperAt, space, m, m);
    lowerTeeth = addPicture(teethCloseUp, clean ? art.lowerClean : art.lowerDirty, art.lowerAt, space, m, m);
    addPicture(teethCloseUp, "bedroomMegnifying-Glass.png", {400, 410}, space, m, m);
    const auto& bubbles = animalLayout(char_selected).bubbles;
    for (int i = 0; i < kBubbleCount; ++i) {
        AISImage* bubble = addPicture(teethCloseUp, "bedroomBubbles.png",
                                      bubbles[static_cast<std::size_t>(i)], space, sx, sy);
        if (!bubble) continue;
        if (clean) bubble->setPosition(kBubbleGone);
        bubble->setOpacity(0);
        teethBubbles[static_cast<std::size_t>(i)] = bubble;
    }
    closeUpBrush = addPicture(teethCloseUp, "bedroomBrush-Zoom-View.png", {300, 400}, space, sx, sy);
    // The position now means a point near the picture's right edge at mid height, so the brush
    // extends mostly to the left of the finger.
    if (closeUpBrush) closeUpBrush->setAnchorPoint(engine::Vec2(0.9f, 0.5f));
    // Contact is tested with this hidden marker and not with the large brush picture, so its box
    // alone decides which bubbles foam. It waits parked until the first move places it.
    brushTip = AISImage::imageAdd(teethCloseUp, kMarkerImage, kParked.x, kParked.y);
    if (brushTip) {
        brushTip->setScale(0.8f * sx, 0.8f * sy);
        brushTip->setVisible(false);
    }
}

void badroomview::buildEarCloseUp() {
    earCloseUp = addCloseUpLayer(this, space);
    if (!earCloseUp) return;
    const bool clean = badroomingry[kEarCleaner] == 1;
    const float m = space.meanScale, sx = space.scaleX, sy = space.scaleY;
    addPicture(earCloseUp, "earzoomEar-Zoom-View.png", {384, 562}, space, 1.05f * m, 1.05f * m);
    for (int i = 0; i < kEarDustCount; ++i) {
        // The seventh dust sits at the close-up's origin and takes no part in the task.
        const engine::Vec2 at = i < kWipedDustCount ? kEarDust[static_cast<std::size_t>(i)] : engine::Vec2{};
        // File numbers run from 1 to 7 while the array counts from 0, so entry 0 loads dust 1.
        AISImage* dust = addPicture(
            earCloseUp, AISString::stringWithFormat("earzoomEar Dust (%d).png", i + 1)->fetchstring(), at,
            space, sx, sy);
        if (dust && clean) dust->setPosition(kParked);
        earDust[static_cast<std::size_t>(i)] = dust;
    }
    addPicture(earCloseUp, "earzoomMegnifying-Glass.png", {385, 430}, space, m, m);
    // With the ear already clean the tool is not made; the pointer stays null and
    // closeUpEarCleanerMove returns at once.
    if (!clean)
        closeUpEarCleaner =
            addPicture(earCloseUp, "earzoomEar-Cleiner-Zoom-View.png", {100, 300}, space, m, m);
    earCleanerTip = AISImage::imageAdd(earCloseUp, kMarkerImage, kParked.x, kParked.y);
    if (earCleanerTip) {
        earCleanerTip->setScale(0.5f * sx, 0.5f * sy);
        earCleanerTip->setVisible(false);
    }
}

// Toothbrush on the mouth, or ear cleaner on the ear: the close-up opens (and stays open), or, with
// the task already done, shows the clean close-up for 3 s while the room ignores touches.
void badroomview::dropOnTarget(int tool) {
    const bool teeth = tool == kToothbrush;
    AISImage* held = toolInHand[index(tool)];
    AISImage* target = teeth ? mouthTarget : earTarget;
    engine::LayerColor* closeUp = teeth ? teethCloseUp : earCloseUp;
    // A reference, so that both branches below write the member of the close-up in use.
    int& state = teeth ? teethState : earState;
    // The checks stand before the first change: a drop beside the target leaves the state, the
    // tool and the panel as they were.
    if (!held || !target || !closeUp || !boxesMeet(held, target)) return;

    const auto putBack = [&] {
        if (AISImage* button = toolButtons[index(tool)]) button->setVisible(true);
        held->setPosition(space.point(kParked));
    };
    // State 1 means in use: eyesFollowFinger gives false until the state becomes 2.
    state = 1;
    currentTool = kNoTool;
    if (badroomingry[tool] == 1) {
        closeUp->runAction(AISSequence::applySequence(AISScaleTo::applyScale(kOpenSeconds, 1),
                                                      AISActionInterval::applyActionInterval(kLookSeconds),
                                                      AISScaleTo::applyScale(kOpenSeconds, 0), nullptr));
        // Already 2 while the layer is still growing, since nothing is left to clean; the touch
        // hold below covers the time of the look.
        state = 2;
        AISTimer::AISScheduleOnce(this, schedule_selector(badroomview::buttinshow), kLookTouchesOff);
        holdRoomTouches();
        AISTimer::AISScheduleOnce(this, schedule_selector(badroomview::endTouchHold), kLookTouchesOff);
        instructionPictures.slideOut(tool);
        putBack();
    } else {
        putBack();
        // No closing step is queued here: the move that finishes the cleaning shrinks the layer
        // and sets the state to 2.
        closeUp->runAction(AISScaleTo::applyScale(kOpenSeconds, 1));
        instructionPictures.slideOut(tool);
    }
}

void badroomview::closeUpBrushMove() {
    if (!closeUpBrush || !brushTip) return;
    closeUpBrush->setPosition(touchPoint);
    // The marker rides 40 design units above the finger, scaled with the window's height: at a
    // scale of 1.5 that is 60 points.
    brushTip->setPosition(touchPoint.x, touchPoint.y + 40 * space.scaleY);
    brushingLoop.startOnce(*this, "Brush.mp3");

    // Tested before this move foams anything, so the move that covers the last bubble does not
    // finish the task; the next one does. A null bubble counts as not brushed, which is why the
    // finishing loop over the bubbles needs no null check.
    const bool allBrushed = std::all_of(teethBubbles.begin(), teethBubbles.end(), [](const AISImage* bubble) {
        return bubble && bubble->getOpacity() == 255;
    });
    if (allBrushed) {
        closeUpBrush->runAction(AISSequence::applySequence(AISActionInterval::applyActionInterval(1.5f),
                                                           shrinkAtOnce(), engine::Place::create(kParked),
                                                           nullptr));
        brushingLoop.stop(*this);
        playFinishingBurst(kTeethBurstAt);
        for (AISImage* bubble : teethBubbles) bubble->setOpacity(0);
        const TeethArt& art = animalLayout(char_selected).teeth;
        if (upperTeeth) upperTeeth->imageChange(art.upperClean);
        if (lowerTeeth) lowerTeeth->imageChange(art.lowerClean);
        teethState = 2;
        badroomingry[kToothbrush] = 1;
        if (teethCloseUp)
            teethCloseUp->runAction(AISSequence::applySequence(AISActionInterval::applyActionInterval(1.0f),
                                                               AISScaleTo::applyScale(kOpenSeconds, 0),
                                                               nullptr));
        // A value other than 0 shuts the foaming branch. The bubbles, just set back to 0,
        // therefore stay hidden, the test for full foam keeps failing, and the finish runs once.
        teethProgress = 2;
        // The layer waits 1 s and shrinks for 0.5 s, so this fires as it closes, at the moment the
        // brush vanishes too.
        AISTimer::AISScheduleOnce(this, schedule_selector(badroomview::buttinshow), 1.5f);
    } else if (teethProgress == 0) {
        // Foam comes at full strength on the first contact, and one move can cover several
        // bubbles.
        for (AISImage* bubble : teethBubbles)
            if (bubble && boxesMeet(bubble, brushTip)) bubble->setOpacity(255);
    }
}

void badroomview::closeUpEarCleanerMove() {
    if (!closeUpEarCleaner || !earCleanerTip) return;
    closeUpEarCleaner->setPosition(touchPoint);
    earCleanerTip->setPosition(touchPoint.x, touchPoint.y + 220 * space.scaleY);
    earBudLoop.startOnce(*this, "Ear Buds.m4a");

    for (int i = 0; i < kWipedDustCount; ++i) {
        AISImage* dust = earDust[static_cast<std::size_t>(i)];
        // The lowest-numbered dust under the tip takes the whole move, even when it has already
        // faded.
        if (!dust || !boxesMeet(dust, earCleanerTip)) continue;
        // This number carries the progress, and the picture only follows it. The header starts it
        // at 0, which already counts as wiped, so the numbers have to be filled before the first
        // move.
        int& value = dustOpacities[static_cast<std::size_t>(i)];
        if (value > 0) {
            value -= kDustStep;
            dust->setOpacity(static_cast<std::uint8_t>(value));
        } else {
            // Reached only by a contact after the fade: the move from 5 to 0 takes the branch
            // above, and the next one on dust 5 swaps the cleaner's picture.
            dust->setOpacity(0);
            if (i + 1 == kDustCleaningCleanerPicture)
                closeUpEarCleaner->imageChange("earzoomEar-Clein-After--Zoom-View.png");
        }
        break;  // one spot per move
    }

    // Runs after the fade, so the move that empties the last dust also finishes the task, unlike
    // with the teeth.
    const bool allWiped =
        std::all_of(dustOpacities.begin(), dustOpacities.end(), [](int value) { return value == 0; });
    // The opacities stay at 0 afterwards, so earProgress is what keeps later moves from finishing
    // again.
    if (allWiped && earProgress == 0) {
        closeUpEarCleaner->runAction(AISSequence::applySequence(AISActionInterval::applyActionInterval(2.5f),
                                                                shrinkAtOnce(),
                                                                engine::Place::create(kParked), nullptr));
        playFinishingBurst(kBurstAt);
        earBudLoop.stop(*this);
        earState = 2;
        earProgress = 1;
        // From now on dropOnTarget takes its look-only branch, and a newly built close-up comes up
        // clean.
        badroomingry[kEarCleaner] = 1;
        if (earCloseUp)
            earCloseUp->runAction(AISSequence::applySequence(AISActionInterval::applyActionInterval(2.0f),
                                                             AISScaleTo::applyScale(kOpenSeconds, 0),
                                                             nullptr));
        // 2 s of waiting plus 0.5 s of shrinking: the layer has closed when this fires.
        AISTimer::AISScheduleOnce(this, schedule_selector(badroomview::buttinshow), 2.5f);
    }
}

}  // namespace quillamore
