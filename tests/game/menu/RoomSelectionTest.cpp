/*
 * Drives the room selection screen, and the rooms next to it, through builds, taps, host messages
 * and back keys. The tests present a scene, move simulated time on, and read the outcome from the
 * running class, the recorded event lines, node positions and global state such as the care
 * arrays. Touches are given in the 768 x 1024 design space, while positions are checked in the 320
 * x 480 window. Time has to be advanced by hand, because the slide-in and the opening of a room
 * take simulated seconds.
 */
#include "MenuScreenTest.h"
#include "app/GameState.h"
#include "app/MessageBridge.h"
#include "app/Settings.h"
#include "bathroom/BathroomTables.h"
#include "bathroom/bathroom.h"
#include "bedroom/badroomview.h"
#include "hospital/HospitalTables.h"
#include "hospital/hospitalview.h"
#include "menu/levelscreen.h"
#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/scene/Scene.h>
#include <engine/services/RecordingPlatform.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace quillamore {
namespace {

using testing::contains;
using testing::countMentioning;
using testing::Lines;

// The two axes shrink by different factors, so x and y need their own: design point 180, 600 lands
// at 75, 281.25 in the window.
constexpr float kSx = 320.0f / 768, kSy = 480.0f / 1024;

// Room picture centres once they have slid in, and the back button (design space).
constexpr float kBathX = 180, kBathY = 600;
constexpr float kBedX = 364, kBedY = 300;
constexpr float kHospitalX = 580, kHospitalY = 600;
constexpr float kBackX = 620, kBackY = 900;

std::vector<testing::TestPicture> roomPictures() {
    return {
        {levelscreen::kBackgroundImage, 768, 1024},
        {levelscreen::kBackButtonImage, 120, 120},
        {"bath-view.png", 300, 300},
        {"room-view.png", 300, 300},
        {"hospital-view.png", 300, 300},
        {"languagemulti.png", 100, 100},
        {"Backgrounds-Ipad-Size.png", 768, 1024},
        {"Backgrounds-I-Pad-Size.png", 768, 1024},
        {"hospitalBackgrounds-I-Pad-Size.png", 768, 1024},
    };
}

class RoomSelectionTest : public testing::MenuScreenTest {
protected:
    RoomSelectionTest() : MenuScreenTest(roomPictures()) {}

    // Builds the screen and waits until the room pictures have slid in.
    void openScreen() {
        AISNavigation::presentView(levelscreen::scene());
        harness().step();
        harness().advance(1.0f);
        // Lines recorded while the screen was built are dropped, so a test that calls this sees
        // just what its own touches cause.
        harness().events().clear();
    }
};

TEST_F(RoomSelectionTest, BuildingAsksForTheAdUnitAndTheHostCallsThenStopsSoundsOnce) {
    AISNavigation::presentView(levelscreen::scene());
    harness().step();
    const std::string url = "admob" + setting(Setting::AdUnitId);
    EXPECT_EQ(harness().platform().openedURLs(), Lines{url});
    EXPECT_EQ(harness().events().lines("url"), Lines{"url\t" + url});
    EXPECT_EQ(harness().events().lines("host"), (Lines{"host\tshowMore", "host\tmainScreenFalse"}));
    EXPECT_EQ(var_chk_screen, 1);

    // The stop is delayed: absent after 0.3 s, and present exactly once after 2.3 s in total.
    harness().advance(0.3f);
    EXPECT_EQ(countMentioning(harness().events().lines("audio"), "stopall"), 0u);
    harness().advance(2.0f);
    EXPECT_EQ(harness().events().lines("audio"), Lines{"audio\tstopall"});
}

TEST_F(RoomSelectionTest, AdRequestFollowsTheAdUnitSetting) {
    constexpr const char* kUnit = "ca-app-pub-1234567890123456/9876543210";
    ::setenv("QUILLAMORE_AD_UNIT_ID", kUnit, 1);
    // The variable is set for this build alone and removed before the check, so it does not leak
    // into later tests.
    AISNavigation::presentView(levelscreen::scene());
    harness().step();
    ::unsetenv("QUILLAMORE_AD_UNIT_ID");
    EXPECT_EQ(harness().platform().openedURLs(), Lines{std::string("admob") + kUnit});
}

TEST_F(RoomSelectionTest, RoomPicturesSlideIntoPlace) {
    openScreen();
    struct Expected {
        const char* picture;
        float x, y;
    };
    for (const Expected& e :
         {Expected{"bath-view.png", kBathX, kBathY}, Expected{"room-view.png", kBedX, kBedY},
          Expected{"hospital-view.png", kHospitalX, kHospitalY}}) {
        SCOPED_TRACE(e.picture);
        engine::Node* picture = harness().findByImage(e.picture);
        ASSERT_NE(picture, nullptr);
        // Positions are compared in window units: the bedroom's 364, 300 becomes about 151.67,
        // 140.625.
        EXPECT_FLOAT_EQ(picture->getPositionX(), e.x * kSx);
        EXPECT_FLOAT_EQ(picture->getPositionY(), e.y * kSy);
    }
}

// One room to choose: the design point to tap, the class that must be running afterwards, and the
// host calls its build adds.
struct RoomCase {
    float x, y;
    const char* roomClass;
    Lines roomHostCalls;  // what the room asks the host for when built
};

TEST_F(RoomSelectionTest, ChosenRoomOpensOneSecondLaterAndTouchesWaitUntilThen) {
    const std::vector<RoomCase> cases{
        {kBathX, kBathY, "bathroom", {"host\tmainScreenFalse"}},
        {kBedX, kBedY, "badroomview", {"host\tmainScreenFalse"}},
        {kHospitalX, kHospitalY, "hospitalview", {"host\tmainScreenFalse", "host\tshowAdDialog"}},
    };
    // Each pass presents a new selection screen, so the room opened by the pass before needs no
    // closing.
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.roomClass);
        openScreen();
        harness().tap(c.x, c.y);
        engine::Node* sparkle = harness().findByImage(levelscreen::kSparkleFile);
        ASSERT_NE(sparkle, nullptr);
        EXPECT_FLOAT_EQ(sparkle->getPositionX(), c.x * kSx);
        EXPECT_FLOAT_EQ(sparkle->getScaleX(), kSx);
        EXPECT_FLOAT_EQ(sparkle->getScaleY(), kSy);
        EXPECT_EQ(sparkle->getZOrder(), 14);

        // Every other button is ignored meanwhile.
        harness().advance(0.3f);
        // One of these taps may hit the chosen room itself, as in the bathroom case, so a second
        // tap on the same picture must be ignored as well.
        harness().tap(kBathX, kBathY);
        harness().tap(kHospitalX, kHospitalY);
        harness().tap(kBackX, kBackY);
        harness().advance(0.5f);
        // At least 0.8 s have gone by since the choice and the screen must still be here; the 0.3
        // s that follow carry the time past the one-second mark.
        EXPECT_EQ(runningClass(), "levelscreen");
        EXPECT_EQ(harness().findAllByImage(levelscreen::kSparkleFile).size(), 1u);

        harness().advance(0.3f);
        EXPECT_EQ(runningClass(), c.roomClass);
        // Four taps were made by now, but the click belongs to the first one alone.
        EXPECT_EQ(countMentioning(harness().events().lines("audio"), levelscreen::kClickSound), 1u);
        // hideMore comes from leaving the selection, so it must stand ahead of the calls the new
        // room makes while it is built.
        Lines expectedHost{"host\thideMore"};
        expectedHost.insert(expectedHost.end(), c.roomHostCalls.begin(), c.roomHostCalls.end());
        EXPECT_EQ(harness().events().lines("host"), expectedHost);
        EXPECT_EQ(var_chk_screen, 10);
    }
}

TEST_F(RoomSelectionTest, BackToTheAnimalsStartsTheCareAfreshKeepingSlotZero) {
    openScreen();
    // Filling the arrays with 1 makes a cleared slot visible. Slot 0 must stay 1 in each array,
    // and in bathroomingry slots 3, 4 and 6 are expected to read 1 as well.
    std::fill(std::begin(badroomingry), std::end(badroomingry), 1);
    std::fill(std::begin(bathroomingry), std::end(bathroomingry), 1);
    std::fill(std::begin(hosptialingry), std::end(hosptialingry), 1);
    bubbleparticheck = 1;
    checkpartidryer = 1;

    harness().touchDown(kBackX, kBackY);
    harness().step();
    EXPECT_EQ(badroomingry[1], 1);  // nothing happens before the finger lifts
    // The finger lifts far from the button at 620, 900, yet the press still counts: where the
    // touch began decides.
    harness().touchUp(100, 100);
    harness().step(2);

    EXPECT_EQ(runningClass(), "CharSelectionScreen");
    EXPECT_EQ(std::vector<int>(std::begin(badroomingry), std::end(badroomingry)),
              (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>(std::begin(bathroomingry), std::end(bathroomingry)),
              (std::vector<int>{1, 0, 0, 1, 1, 0, 1}));
    EXPECT_EQ(std::vector<int>(std::begin(hosptialingry), std::end(hosptialingry)),
              (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bubbleparticheck, 0);
    EXPECT_EQ(checkpartidryer, 0);
}

TEST_F(RoomSelectionTest, TouchEndedAwayFromTheRoomStillOpensIt) {
    openScreen();
    harness().touchDown(kBedX, kBedY);
    harness().step();
    // The finger leaves the bedroom picture before lifting, and the 1.1 s after the lift cover the
    // one-second wait for the room.
    harness().touchMove(700, 100);
    harness().step();
    harness().touchUp(700, 100);
    harness().advance(1.1f);
    EXPECT_EQ(runningClass(), "badroomview");
}

TEST_F(RoomSelectionTest, HostBackMessageGoesOneScreenBack) {
    openScreen();
    sendHostBack();
    EXPECT_EQ(runningClass(), "CharSelectionScreen");
    EXPECT_TRUE(contains(harness().events().lines("log"), "log\tTested OK"));

    // From a room the same message leads to the selection screen, while from the selection screen
    // it led to the animals.
    for (engine::Scene* (*room)() : {&badroomview::scene, &bathroom::scene, &hospitalview::scene}) {
        AISNavigation::presentView(room());
        harness().step();
        const std::string roomClass = runningClass();
        SCOPED_TRACE(roomClass);
        harness().events().clear();
        sendHostBack();
        EXPECT_EQ(runningClass(), "levelscreen");
        EXPECT_TRUE(contains(harness().events().lines("audio"), "audio\tstopall"));
        // A count above one here would mean that the room just left is still registered beside the
        // new screen.
        EXPECT_EQ(MessageBridge::registrationCount(), 1u);
    }
}

// The key differs from the host's back message above: the key makes one host call and leaves the
// scene as it is, and the message is what changes the screen.
TEST_F(RoomSelectionTest, BackKeyOnlyCallsTheHostOnTheScreenAndInTheRooms) {
    for (engine::Scene* (*make)() :
         {&levelscreen::scene, &badroomview::scene, &bathroom::scene, &hospitalview::scene}) {
        AISNavigation::presentView(make());
        harness().step();
        const std::string shown = runningClass();
        SCOPED_TRACE(shown);
        harness().events().clear();
        harness().backKey();
        harness().step();
        EXPECT_EQ(runningClass(), shown);
        EXPECT_EQ(harness().events().lines("host"), Lines{"host\tgetInstance"});
    }
}

TEST_F(RoomSelectionTest, RoomBackButtonReturnsToTheRoomSelection) {
    struct Room {
        engine::Scene* (*make)();
        const RoomTable& table;
    };
    for (const Room& room :
         {Room{&badroomview::scene, bedroom::kRoom}, Room{&bathroom::scene, bathroom_tables::kRoom},
          Room{&hospitalview::scene, hospital_tables::kRoom}}) {
        AISNavigation::presentView(room.make());
        harness().step();
        SCOPED_TRACE(runningClass());
        // A tap away from the button must not leave the room; without this check, a room that left
        // on any touch would pass too.
        harness().tap(100, 100);
        EXPECT_NE(runningClass(), "levelscreen");
        // The frame's button sits at its offset from the window centre.
        const engine::Vec2 back = room.table.frame.backToRooms;
        // 384, 512 is the middle of the design space, and the offset from the room's table is
        // added to it in design units.
        harness().tap(384 + back.x, 512 + back.y);
        harness().step();
        EXPECT_EQ(runningClass(), "levelscreen");
    }
}

}  // namespace
}  // namespace quillamore
