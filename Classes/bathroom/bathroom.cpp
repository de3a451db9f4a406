/*
 * Lays out the bathroom once, from its tables and from the progress kept in bathroomingry.
 * Pictures that belong to the room hang on this layer, while the mess and its markers hang on the
 * animal's body and move with it. The nodes are kept in arrays indexed by number - 1, which the
 * touch handlers use to show, fade or park them rather than create new ones. Much of it is
 * therefore built invisible or far outside the window.
 */
#include "bathroom/bathroom.h"

#include "app/GameState.h"
#include "room/Markers.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISParticle.h"
#include "toolkit/AISSound.h"
#include "toolkit/AISString.h"

#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Sprite.h>

namespace quillamore {
namespace {

using namespace bathroom_tables;

constexpr int kPanelZ = 2;
constexpr int kButtonZ = 3;
constexpr int kShowerWaterZ = 9;
constexpr int kDryerAirZ = 14;
constexpr engine::Vec2 kPanelAt{130, 512};
constexpr float kPanelWidthFactor = 1.2f;
// The dust markers are built with this pair too, so a change here alters both kinds.
constexpr float kCombMarkerSize = 1.0f, kCombMarkerPulse = 0.7f;
constexpr float kHairMarkerSize = 0.8f, kHairMarkerPulse = 0.6f;

// The number in the file name counts from 1 while the layout arrays count from 0: dust 3 loads
// "Spnch Dust (3).png" and takes its place from element 2.
AISImage* addNumbered(engine::Node* body, const char* format, int n, engine::Vec2 at) {
    return AISImage::imageAdd(body, AISString::stringWithFormat(format, n)->fetchstring(), at.x, at.y);
}

}  // namespace

bool bathroom::buildRoom() {
    // One finished task among the three is enough to keep the complaint from playing.
    if (bathroomingry[kCombElement] == 0 && bathroomingry[kSpongeElement] == 0 &&
        bathroomingry[kLaserElement] == 0)
        AISSound::playEffect("i become all dirty.mp3");
    // The alpha starts at 255 even when the dust was finished earlier; the finished flag is what
    // then makes each contact do nothing.
    visit.dust.alpha = kDustAlphaAtBuild;
    // Dust finished on an earlier visit stays finished: the sponge cannot bring it back.
    visit.dust.finished = bathroomingry[kSpongeElement] == 1 ? 1 : 0;
    // Stored before buildParticles, which picks the shower's particle file by it.
    windowSize = space.window;

    background = addFullScaleBackground(this, "Backgrounds-I-Pad-Size.png", space);
    // Created without a parent so that it can be scaled first and then added at a chosen z order.
    panel = AISImage::imageAdd(nullptr, "bathrromPenal.png", kPanelAt.x * space.scaleX,
                               kPanelAt.y * space.scaleY);
    if (panel) {
        panel->setScale(kPanelWidthFactor * space.scaleX, space.scaleY);
        addChild(panel, kPanelZ);
    }
    buildPanel();
    buildToolsInHand();
    setchar();
    startIdleTimer(kIdleFirstDelay);
    // Mess and markers are placed in the body's pixels, so they need a body to hang on. The foam
    // stands in design space on the layer and is built either way.
    if (hasAnimal && avatar.body()) {
        buildMarkers();
        buildMess();
    }
    buildFoam();
    buildParticles();
    instructionPictures.build(this, kInstructionSlide, kToolCount, space);
    buildFrame();
    return true;
}

void bathroom::buildPanel() {
    for (int tool = 1; tool <= kToolCount; ++tool) {
        const ToolRow& row = kTools[index(tool)];
        AISImage* button = AISImage::imageAdd(nullptr, "bathroomButton.png", row.buttonAt.x * space.scaleX,
                                              row.buttonAt.y * space.scaleY);
        // The icon is the button's child, so a button that fails to load takes its icon with it;
        // the other tools are still built.
        if (!button) continue;
        // One mean factor for both axes keeps the button's proportions, although its position
        // follows each axis separately.
        button->setScale(space.meanScale);
        addChild(button, kButtonZ);
        toolButtons[index(tool)] = button;
        toolIcons[index(tool)] = AISImage::imageAdd(button, row.icon, row.iconAt.x, row.iconAt.y);
    }
}

void bathroom::buildToolsInHand() {
    const engine::Vec2 parked = space.point(kToolsParked);
    for (int tool = 1; tool <= kToolCount; ++tool) {
        const ToolRow& row = kTools[index(tool)];
        AISImage* held = addScaledPicture(this, row.inHand, parked, space.scaleX, space.scaleY);
        if (!held) continue;
        held->setAnchorPoint(row.anchor);
        toolInHand[index(tool)] = held;
    }
    // The puff hangs on the can and is placed in its pixels, so it can be made only after the loop
    // has filled toolInHand.
    sprayPuff = addSprayPuff(toolInHand[index(kSpray)], kPuffAt);
}

// The markers wait parked until pickUp moves them to what is still untreated. The loops take each
// array element by reference, so the new sprite is stored in the array itself.
void bathroom::buildMarkers() {
    engine::Sprite* body = avatar.body();
    for (engine::Sprite*& marker : combMarkers)
        marker = addMarker(body, kMarkerParked, kCombMarkerSize, kCombMarkerSize, kCombMarkerPulse,
                           kCombMarkerSize);
    for (engine::Sprite*& marker : dustMarkers)
        marker = addMarker(body, kMarkerParked, kCombMarkerSize, kCombMarkerSize, kCombMarkerPulse,
                           kCombMarkerSize);
    for (engine::Sprite*& marker : hairMarkers)
        marker = addMarker(body, kMarkerParked, kHairMarkerSize, kHairMarkerSize, kHairMarkerPulse,
                           kHairMarkerSize);
}

// Finished mess is laid out finished: the dust invisible at the body's origin, the hairs and comb
// spots far away.
void bathroom::buildMess() {
    engine::Sprite* body = avatar.body();
    const AnimalLayout& layout = animalLayout(char_selected);
    const bool dustDone = bathroomingry[kSpongeElement] == 1;
    for (int i = 1; i <= kDustCount; ++i) {
        // Finished dust still gets its sprites, so the scrubbing code finds the same array whether
        // or not the task is done.
        AISImage* dust =
            addNumbered(body, "Spnch Dust (%d).png", i, dustDone ? engine::Vec2{} : layout.dust[index(i)]);
        if (dust && dustDone) dust->setOpacity(0);
        dustSpots[index(i)] = dust;
    }
    const bool hairsDone = bathroomingry[kLaserElement] == 1;
    for (int i = 1; i <= kHairCount; ++i)
        hairs[index(i)] =
            addNumbered(body, "Lazer Hair (%d).png", i, hairsDone ? kMessGone : layout.hairs[index(i)]);
    const bool combDone = bathroomingry[kCombElement] == 1;
    for (int i = 1; i <= kCombSpotCount; ++i)
        combSpots[index(i)] =
            addNumbered(body, "Combo Injury (%d).png", i, combDone ? kMessGone : layout.combSpots[index(i)]);
    for (int i = 1; i <= kDropCount; ++i) {
        const engine::Vec2 at = layout.drops[index(i)];
        AISImage* drop = AISImage::imageAdd(body, "bathroomTowel-Drop.png", at.x, at.y);
        // Opacity 0 is what dryerMove counts as dry; the shower makes a drop opaque when it wets
        // it.
        if (drop) drop->setOpacity(0);
        waterDrops[index(i)] = drop;
    }
}

// Every bubble waits parked; the animal's own take their places, still invisible.
void bathroom::buildFoam() {
    const std::span<const engine::Vec2> places = animalLayout(char_selected).bubbles;
    for (int i = 1; i <= kBubbleCount; ++i) {
        AISImage* bubble = AISImage::imageAdd(this, "BUBBLES.png", kBubblesParked.x, kBubblesParked.y);
        if (!bubble) continue;
        // With 40 places, for example, bubbles 1 to 40 move onto the animal and 41 to 50 stay
        // parked. Finishing the dust makes all the bubbles opaque, and the parked ones remain out
        // of sight because of their position.
        if (index(i) < places.size()) bubble->setPosition(space.point(places[index(i)]));
        bubble->setScale(space.meanScale);
        // The shower skips bubbles at opacity 0, so none can count as rinsed before foam has been
        // raised on it.
        bubble->setOpacity(0);
        bubbles[index(i)] = bubble;
    }
}

void bathroom::buildParticles() {
    // The particles are parked rather than hidden: commonMoveSteps brings them to the finger and
    // putBack sends them away again.
    const engine::Vec2 parked = space.point(kToolsParked);
    dryerParticles = AISParticle::particleAdd(nullptr, "make_dry_particle.plist", parked.x, parked.y);
    if (dryerParticles) {
        dryerParticles->setScale(space.scaleX, space.scaleY);
        addChild(dryerParticles, kDryerAirZ);
    }
    const ShowerParticles shower = showerParticlesFor(windowSize);
    showerParticles = AISParticle::particleAdd(nullptr, shower.file, parked.x, parked.y);
    if (showerParticles) {
        // Whether the scale applies goes with the chosen file; without it the particles keep the
        // size the file gives them.
        if (shower.fullScale) showerParticles->setScale(space.scaleX, space.scaleY);
        addChild(showerParticles, kShowerWaterZ);
    }
}

}  // namespace quillamore
