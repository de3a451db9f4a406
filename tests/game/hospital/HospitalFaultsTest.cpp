// Bad input and faults: damaged or missing art, a second finger, a cancelled touch, the back key, the
// host's back message and the trip to the background while the dropper waits on an eye or an item is
// held, and a hundred taps on the bandage button.

#include "HospitalTestSupport.h"
#include "app/GameApplication.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillamore::testing {
namespace {

using namespace hospital_tables;

TEST_F(HospitalTest, DamagedAndMissingArtIsReportedOnceAndTheWholeTreatmentStillPlays) {
    restartWithBadArt({"hospitalCotton-Injury-1.png", "char1_loockingaround.plist"},
                      {"hospitalPluckr-1-Injury-2.png", "Hand_Plate.png"});
    // Entered after the restart, so the room is built from the bad art.
    enterHospital(1);
    ASSERT_NE(room, nullptr);
    // The tools are used in order, and each must end with its flag at 1 despite the bad pictures.
    for (int tool = 1; tool <= kToolCount; ++tool) {
        SCOPED_TRACE(tool);
        doTask(tool);
        EXPECT_EQ(hosptialingry[tool], 1);
    }
    // Exactly one line for each picture over the whole treatment, however often it is asked for;
    // the plist is allowed up to two.
    EXPECT_EQ(logCount("\"hospitalCotton-Injury-1.png\""), 1);
    EXPECT_EQ(logCount("\"hospitalPluckr-1-Injury-2.png\""), 1);
    EXPECT_EQ(logCount("\"Hand_Plate.png\""), 1);
    EXPECT_LE(logCount("char1_loockingaround.plist"), 2);
}

TEST_F(HospitalTest, ASecondFingerIsIgnoredAndACancelledTouchDropsTheHeldItem) {
    enterHospital(2);
    pickUpPlucker(1);
    // The finger position that puts the plucker on the item, worked out while the tool is in hand.
    const engine::Vec2 grip = probeFingerFor(1, room->pluckerItem(1, 1));
    moveAlong({buttonOf(kPlucker1), grip});
    ASSERT_EQ(room->pluckedItem(1, 1).grab, 1);
    // The second finger, touch id 1, goes down on another tool's button, moves and lifts. Neither
    // the tool in hand nor the grabbed item may change.
    const engine::Vec2 other = design(buttonOf(kRemover));
    harness().touchDown(other.x, other.y, 1);
    harness().touchMove(other.x - 50, other.y, 1);
    harness().touchUp(other.x - 50, other.y, 1);
    harness().step();
    EXPECT_EQ(room->tool(), kPlucker1);
    EXPECT_EQ(room->pluckedItem(1, 1).grab, 1);

    // A cancel puts the tool back, and the item it held counts as done though it never reached the
    // plate. The item itself is only checked for having gone after 0.2 seconds.
    cancel(grip);
    EXPECT_EQ(room->tool(), 0);
    EXPECT_EQ(room->pluckedItem(1, 1).done, 1);
    EXPECT_TRUE(room->toolIcon(kPlucker1)->isVisible());
    EXPECT_FALSE(onScreen(room->toolHeld(kPlucker1)));
    harness().advance(0.2f);
    EXPECT_FALSE(onScreen(room->pluckerItem(1, 1)));
}

TEST_F(HospitalTest, TheBackgroundStopsNoClockThatMattersWhileTheDropperWaitsOrAnItemIsHeld) {
    GameApplication& application = GameApplication::createShared();
    enterHospital(3);
    parkDropperOn(1);
    application.applicationDidEnterBackground();
    // Five seconds pass in the background; the dropper must still be waiting afterwards, and its
    // tap must still treat the eye.
    harness().advance(5);
    application.applicationWillEnterForeground();
    harness().step();
    EXPECT_TRUE(room->inDropperMode());
    tapTheParkedDropper();
    EXPECT_EQ(room->eyeState(1), 2);
    EXPECT_TRUE(room->isTouchEnabled());

    pickUpPlucker(2);
    const engine::Vec2 grip = probeFingerFor(2, room->pluckerItem(2, 1));
    moveAlong({buttonOf(kPlucker2), grip});
    application.applicationDidEnterBackground();
    harness().advance(5);
    application.applicationWillEnterForeground();
    // The same finger carries on after the return, without a new touch down, so the grab has to
    // survive the break.
    moveAlong({grip, plateFinger(2)});
    up(plateFinger(2));
    EXPECT_EQ(room->pluckedItem(2, 1).done, 1);
    // The grab goes from 1 while held to 2 once the item is dropped on the plate.
    EXPECT_EQ(room->pluckedItem(2, 1).grab, 2);
    // Pairs with createShared above, so the shared application does not outlast this test.
    GameApplication::destroyShared();
}

TEST_F(HospitalTest, TheBackKeyKeepsTheRoomAndTheHostsBackMessageLeavesNoTimerOrLoopBehind) {
    enterHospital(4);
    parkDropperOn(1);
    tapTheParkedDropper();
    parkDropperOn(2);
    harness().backKey();
    harness().step();
    EXPECT_EQ(runningClass(), "hospitalview");
    EXPECT_TRUE(room->inDropperMode());
    // The second drop arms the burst, the dropper's return and the touches' return; then the room goes.
    tapOn(room->toolHeld(kDropper));
    sendHostBack();
    ASSERT_EQ(runningClass(), "levelscreen");
    // Cleared once the room has gone, so any burst or log line found after two more seconds comes
    // from a timer it left behind.
    harness().events().clear();
    harness().advance(2);
    EXPECT_EQ(bursts(), 0u);
    EXPECT_EQ(harness().events().lines("log").size(), 0u);

    // A rub left looping when the room goes is stopped.
    hosptialingry[kPlucker2] = 1;
    enterHospital(4);
    down(buttonOf(kCotton));
    // Kept as a plain point, because it is used again for the lift after the room has gone.
    const engine::Vec2 wound = windowPoint(room->cottonWound(1));
    moveAlong({buttonOf(kCotton), wound});
    ASSERT_EQ(effectCount("Cotton.m4a"), 1);
    harness().events().clear();
    sendHostBack();
    const auto lines = audio();
    // Either form will do: one stop for everything, or a line that begins with a stop for a single
    // sound.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line == "audio\tstopall" || line.rfind("audio\tstop\t", 0) == 0;
    }));
    up(wound);  // over a room that is gone
    harness().step();
}

TEST_F(HospitalTest, AHundredBandageTapsMakeAHundredSpritesAndTheRoomPlaysOn) {
    hosptialingry[kCotton] = 1;
    enterHospital(1);
    // The room has other children already, so the growth is measured from here: 100 taps must add
    // exactly 100.
    const std::size_t nodesBefore = room->getChildren().size();
    for (int tap = 0; tap < 100; ++tap) tapAt(buttonOf(kBandage));
    EXPECT_EQ(room->bandageCount(), 100);
    EXPECT_EQ(room->getChildren().size(), nodesBefore + 100);
    EXPECT_EQ(logCount("tag===100"), 1);
    // The extra bandages must not block the task: covering the wounds still sets its flag to 1.
    bandageAllWounds();
    EXPECT_EQ(hosptialingry[kBandage], 1);
}

}  // namespace
}  // namespace quillamore::testing
