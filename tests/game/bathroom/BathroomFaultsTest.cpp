// The bathroom under a child's and the host's interruptions and over damaged art: a second finger, a
// cancelled touch, the back key, the host's back message mid-drag, and missing or broken files.

#include "BathroomTestSupport.h"

#include <engine/scene/ParticleSystem.h>

#include <gtest/gtest.h>

namespace quillamore::testing {
namespace {

using namespace bathroom_tables;

TEST_F(BathroomTest, ASecondFingerIsIgnoredAndACancelledTouchPutsTheShowerBack) {
    enterBathroom(1);
    const engine::Vec2 held{150, 250};
    down(buttonOf(kShower));
    move(held);
    harness().touchDown(design(buttonOf(kSponge)).x, design(buttonOf(kSponge)).y, 1);
    harness().touchMove(design({250, 300}).x, design({250, 300}).y, 1);
    harness().touchUp(design({250, 300}).x, design({250, 300}).y, 1);
    harness().step();
    EXPECT_EQ(room->tool(), kShower);
    EXPECT_NEAR(room->toolHeld(kShower)->getPositionX(), held.x, 0.01f);
    EXPECT_NEAR(room->toolHeld(kShower)->getPositionY(), held.y, 0.01f);
    EXPECT_EQ(loopsPlaying(), std::vector<std::string>{"shower.mp3"});

    cancel(held);
    EXPECT_EQ(room->tool(), 0);
    EXPECT_TRUE(room->toolIcon(kShower)->isVisible());
    EXPECT_FALSE(onScreen(room->toolHeld(kShower)));
    EXPECT_FALSE(onScreen(room->showerWater()));
    EXPECT_TRUE(loopsPlaying().empty());
}

TEST_F(BathroomTest, TheBackKeyMidDragOnlyCallsTheHostAndTheDragGoesOn) {
    enterBathroom(2);
    down(buttonOf(kDryer));
    move({150, 250});
    harness().backKey();
    move({155, 250});
    EXPECT_EQ(runningClass(), "bathroom");
    EXPECT_EQ(room->tool(), kDryer);
    EXPECT_EQ(room->dryerAir()->getPosition(),
              engine::Vec2(155 + kDryerAirOffset.x * sx(), 250 + kDryerAirOffset.y * sy()));
    up({155, 250});
    EXPECT_TRUE(loopsPlaying().empty());
}

// Leaving mid-drag stops the loop and the spray's puffs; the finger lifting later and the timers that
// were due find no room to act on.
TEST_F(BathroomTest, TheHostsBackMessageMidDragLeavesNoLoopAndNoTimerBehind) {
    enterBathroom(3);
    down(buttonOf(kSpray));
    move(windowPoint(room->animal().body()));
    harness().advance(0.5f);  // the voice cue and the first puff are due
    ASSERT_TRUE(room->progress().sprayRunning);
    sendHostBack();
    ASSERT_EQ(runningClass(), "levelscreen");
    harness().events().clear();
    up({160, 240});
    harness().advance(3);
    EXPECT_EQ(effectCount("Single Spray.mp3"), 0);
    EXPECT_EQ(effectCount("oh the prefume smell so nice.mp3"), 0);
    EXPECT_EQ(runningClass(), "levelscreen");

    enterBathroom(3);
    down(buttonOf(kSponge));
    moveAlong({buttonOf(kSponge), {160, 240}});
    ASSERT_EQ(loopsPlaying(), std::vector<std::string>{"scrub.m4a"});
    sendHostBack();
    EXPECT_EQ(runningClass(), "levelscreen");
    EXPECT_TRUE(loopsPlaying().empty());
    up({160, 240});
}

// While a tool is dragged the settings button is hidden; the language button is not.
TEST_F(BathroomTest, TheLanguagePopupOpenedMidDragLetsTheDragEndAndItsChoiceLeavesNoLoop) {
    enterBathroom(4);
    down(buttonOf(kLaser));
    moveAlong({buttonOf(kLaser), {200, 200}});
    ASSERT_EQ(loopsPlaying(), std::vector<std::string>{"Trimmer Pick Up.m4a"});
    const engine::Vec2 button = frameButton(kRoom.frame.language);
    down(button, 1);
    up(button, 1);
    ASSERT_NE(harness().findByImage("PopUp_Box.png"), nullptr);
    move({210, 200});
    up({210, 200});
    EXPECT_EQ(room->tool(), 0);
    EXPECT_TRUE(loopsPlaying().empty());
    EXPECT_TRUE(room->toolIcon(kLaser)->isVisible());

    harness().tap(675, 850);  // the popup closes
    down(buttonOf(kSponge));
    moveAlong({buttonOf(kSponge), {200, 200}});
    ASSERT_EQ(loopsPlaying(), std::vector<std::string>{"scrub.m4a"});
    // A second finger opens the popup again and chooses French: the game starts again at the main menu.
    down(button, 1);
    up(button, 1);
    harness().touchDown(380, 740, 1);
    harness().step();
    harness().touchUp(380, 740, 1);
    harness().step(2);
    EXPECT_EQ(runningClass(), "HelloWorld");
    EXPECT_TRUE(loopsPlaying().empty());
    up({200, 200});
}

// The bathroom over art with some files damaged or missing.
using BathroomDamagedArtTest = BathroomTest;

TEST_F(BathroomDamagedArtTest, BrokenParticlesAndMissingPicturesLeaveEveryTaskPlayable) {
    restartWithBadArt({"make_dry_particle.plist", "Showerprtcl3iphone.plist"},
                      {"BUBBLES.png", "Spnch Dust (4).png"});
    enterBathroom(1);
    ASSERT_NE(room, nullptr);
    // A broken particle file gives an empty system that still follows the tool.
    EXPECT_FALSE(room->dryerAir()->isActive());
    EXPECT_FALSE(room->showerWater()->isActive());
    scrubAllDust();
    EXPECT_EQ(bathroomingry[kSpongeElement], 1);
    rinseAllFoam();
    EXPECT_EQ(bubbleparticheck, kRinsedDone);
    dryAllDrops();
    EXPECT_EQ(checkpartidryer, 1);
    combAllSpots();
    trimAllHairs();
    EXPECT_EQ(bathroomingry[kCombElement], 1);
    EXPECT_EQ(bathroomingry[kLaserElement], 1);
    // Each broken file is reported once, however often the room uses it.
    EXPECT_EQ(logCount("make_dry_particle.plist"), 1);
    EXPECT_EQ(logCount("BUBBLES.png"), 1);
    EXPECT_EQ(logCount("Spnch Dust (4).png"), 1);
}

}  // namespace
}  // namespace quillamore::testing
