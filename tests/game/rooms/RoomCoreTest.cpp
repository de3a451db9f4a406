// What the three rooms share: the animal's placement, gaze, idle expressions and neutral pose, the
// frame and its settings popup, and rooms that stay playable with a bad animal number or damaged art.

#include "RoomFixture.h"
#include "bathroom/BathroomTables.h"
#include "bathroom/bathroom.h"
#include "bedroom/BedroomTables.h"
#include "bedroom/badroomview.h"
#include "hospital/HospitalTables.h"
#include "hospital/hospitalview.h"
#include "room/Avatar.h"
#include "room/RoomLayer.h"
#include "toolkit/AISButtonImage.h"

#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/Sprite.h>
#include <engine/services/RandomSource.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quillamore::testing {
namespace {

// Where a room stands the animal (design space) and its scale factor; the shadows of cat, cow, dog, hippo.
struct Stand {
    // Multiplies the design space's own scale: the tests expect factor * scaleX across and factor
    // * scaleY up, so 0.8 in the bedroom is 0.8 of the scaled design size, not of the window.
    float factor;
    engine::Vec2 body;
    engine::Vec2 shadows[4];
};
const Stand kBedroomStand{0.8f, {400, 550}, {{310, 440}, {260, 440}, {290, 440}, {295, 430}}};
const Stand kBathroomStand{1.0f, {435, 512}, {{310, 370}, {260, 370}, {290, 370}, {310, 370}}};
const Stand kHospitalStand{0.9f, {400, 550}, {{300, 430}, {240, 430}, {270, 430}, {295, 420}}};

// One parameter of the suite. The table and stand are held by pointer to constants that outlive
// the tests, and the name ends up in the test's name.
struct RoomCase {
    const char* name;
    engine::Scene* (*make)();
    const RoomTable* table;
    const Stand* stand;
};

const RoomCase kRooms[] = {
    {"Bedroom", &badroomview::scene, &bedroom::kRoom, &kBedroomStand},
    {"Bathroom", &bathroom::scene, &bathroom_tables::kRoom, &kBathroomStand},
    {"Hospital", &hospitalview::scene, &hospital_tables::kRoom, &kHospitalStand},
};

// In the order of Stand::shadows, indexed by animal - 1. The spellings are compared letter for
// letter with the sprite's image name, so they have to match the art's file names.
const char* const kShadows[] = {"Cat-Shadow.png", "Cow-Shadow.png", "Dog-Shadow.png", "Hippo-Shadoe.png"};

class RoomCoreTest : public RoomFixture, public ::testing::WithParamInterface<RoomCase> {
protected:
    RoomLayer* enterRoom(int animal) { return enter<RoomLayer>(animal, GetParam().make); }
    std::vector<std::string> logs() { return harness().events().lines("log"); }
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    // A recorded line begins with its kind and a tab, so callers pass just the text after "log"
    // and the tab.
    int logsStarting(const std::string& prefix) {
        int n = 0;
        for (const std::string& line : logs())
            if (line.rfind("log\t" + prefix, 0) == 0) ++n;
        return n;
    }
};

// Animals count from 1 and the arrays from 0. In the bedroom, animal 2 must have its shadow at
// design point (260, 440) with Cow-Shadow.png, and its body at (400, 550) showing char2_44.png.
TEST_P(RoomCoreTest, TheAnimalStandsWhereTheRoomPutsItForEveryAnimal) {
    const Stand& c = *GetParam().stand;
    for (int animal = 1; animal <= 4; ++animal) {
        SCOPED_TRACE(animal);
        RoomLayer* room = enterRoom(animal);
        const DesignSpace& space = room->designSpace();
        const engine::Sprite* body = room->animal().body();
        const engine::Sprite* shadow = room->animal().shadow();
        ASSERT_TRUE(body && shadow);
        EXPECT_EQ(body->getPosition(), space.point(c.body.x, c.body.y));
        const engine::Vec2 shadowAt = c.shadows[animal - 1];
        EXPECT_EQ(shadow->getPosition(), space.point(shadowAt.x, shadowAt.y));
        EXPECT_FLOAT_EQ(body->getScaleX(), c.factor * space.scaleX);
        EXPECT_FLOAT_EQ(shadow->getScaleY(), c.factor * space.scaleY);
        EXPECT_EQ(body->imageName(), "char" + std::to_string(animal) + "_44.png");
        EXPECT_EQ(shadow->imageName(), kShadows[animal - 1]);
        EXPECT_LT(body->getParent()->getChildren().size(), 10000u);
    }
}

// On the 320 x 480 window the sides part at x = 160. A touch at (40, 260) lies between the marks
// 210.9375 and 337.5 on the left, which gives frame 30; (300, 40) is on the right under 140.625,
// which gives 35. Lifting the finger must bring back frame 44.
TEST_P(RoomCoreTest, TheGazeFollowsADragAndTheNeutralPoseComesBackWhenTheFingerLifts) {
    RoomLayer* room = enterRoom(3);
    down({40, 250});
    move({40, 260});  // left of the middle, between the height marks
    EXPECT_EQ(room->animal().body()->imageName(), "char3_30.png");
    move({300, 40});  // right, below the lowest mark
    EXPECT_EQ(room->animal().body()->imageName(), "char3_35.png");
    up({300, 40});
    EXPECT_EQ(room->animal().body()->imageName(), "char3_44.png");

    // The idle timer starts again: no expression within 2 s of the lift.
    expectNextExpressionIn(2.0f);
}

TEST_P(RoomCoreTest, IdleExpressionsComeFromTheSeededRandomSource) {
    RoomLayer* room = enterRoom(1);
    // The first frame of each expression's sheet, expression 1 to 7.
    const int firstFrames[] = {44, 88, 56, 5, 47, 1, 70};
    // A second generator with the harness's default seed runs in step with the room's draws. The
    // test holds only while an expression takes exactly one number from the source and nothing
    // else in the room draws from it; an extra draw would shift every later expectation.
    engine::RandomSource sameSeed(engine::Harness::Options{}.seed);
    for (int call = 0; call < 3; ++call) {
        // Clearing before each wait lets the log check below demand exactly one expression per
        // wait: the first within 1 s of entering, the later ones within 10 s.
        harness().events().clear();
        harness().advance(call == 0 ? 1.0f : 10.0f);
        const int expected = static_cast<int>(sameSeed.next() % 7) + 1;
        EXPECT_EQ(room->expression(), expected);
        EXPECT_EQ(logs(), std::vector<std::string>{"log\tcharter expresstion===" + std::to_string(expected)});
        // Expression 4, for example, looks up firstFrames[3], which is 5, so the body must show
        // char1_5.png.
        EXPECT_EQ(room->animal().body()->imageName(),
                  "char1_" + std::to_string(firstFrames[expected - 1]) + ".png");
    }
}

// The three globals move together: mainsound, tempsound and soundon read 0, 1, 1 after the first
// tap and 1, 0, 0 after the second. While the popup is open the room itself takes no touches;
// closing it must give them back.
TEST_P(RoomCoreTest, TheSoundSwitchTwiceLeavesEverythingAsItWas) {
    RoomLayer* room = enterRoom(2);
    tapAt(frameButton(GetParam().table->frame.settings, room));
    ASSERT_TRUE(room->roomFrame().isPopupOpen());
    EXPECT_FALSE(room->isTouchEnabled());
    // Drops the sounds of opening the popup, so that the click count below covers the two taps on
    // the switch alone.
    harness().events().clear();
    // The popup's buttons are given as offsets from the window's centre (160, 240): the switch at
    // (255, 260), the way back to the rooms at (65, 260) and close at (160, 170).
    const engine::Vec2 soundSwitch{160 + 95, 240 + 20};
    tapAt(soundSwitch);
    EXPECT_EQ(mainsound, 0);
    EXPECT_EQ(tempsound, 1);
    EXPECT_EQ(soundon, 1);
    EXPECT_EQ(room->roomFrame().soundSwitch()->imageName(), RoomFrame::kSoundOffImage);
    tapAt(soundSwitch);
    EXPECT_EQ(mainsound, 1);
    EXPECT_EQ(tempsound, 0);
    EXPECT_EQ(soundon, 0);
    EXPECT_EQ(room->roomFrame().soundSwitch()->imageName(), RoomFrame::kSoundOnImage);
    int clicks = 0;
    for (const std::string& line : harness().events().lines("audio"))
        if (line.find("Other button.mp3") != std::string::npos) ++clicks;
    EXPECT_EQ(clicks, 1);    // only the switch-on half clicks
    tapAt({160, 240 - 70});  // close
    EXPECT_TRUE(room->isTouchEnabled());
    EXPECT_FALSE(room->roomFrame().soundSwitch()->isVisible());
}

TEST_P(RoomCoreTest, ARoomBuiltWhileMutedShowsTheSwitchOff) {
    // Set before the room is entered, because the image under test is the one chosen while the
    // room is being built.
    tempsound = 1;
    RoomLayer* room = enterRoom(4);
    EXPECT_EQ(room->roomFrame().soundSwitch()->imageName(), RoomFrame::kSoundOffImage);
}

// Hiding and showing work on the settings button's parent node, so showing it again could bring
// the popup's parts back too. The sound switch stands for the popup here and must remain
// invisible.
TEST_P(RoomCoreTest, ShowingTheFrameAfterAToolLeavesThePopupHidden) {
    RoomLayer* room = enterRoom(1);
    room->buttonhide();
    EXPECT_FALSE(room->roomFrame().settingsButton()->getParent()->isVisible());
    room->buttinshow();
    EXPECT_TRUE(room->roomFrame().settingsButton()->getParent()->isVisible());
    EXPECT_FALSE(room->roomFrame().soundSwitch()->isVisible());
}

TEST_P(RoomCoreTest, BackToTheRoomsFromThePopup) {
    RoomLayer* room = enterRoom(1);
    tapAt(frameButton(GetParam().table->frame.settings, room));
    tapAt({160 - 95, 240 + 20});
    harness().step();
    EXPECT_EQ(runningClass(), "levelscreen");
}

// The gaze sheet and the expression sheet are each asserted to be in the cache before the room is
// left; without that, finding them gone afterwards would prove nothing.
TEST_P(RoomCoreTest, TheAnimalsSheetsGoWithTheRoom) {
    RoomLayer* room = enterRoom(2);
    engine::Director* director = engine::Director::getInstance();
    const engine::TextureCache& textures = director->textureCache();
    const engine::SpriteFrameCache& frames = director->spriteFrameCache();
    down({40, 250});
    move({40, 260});
    ASSERT_NE(textures.textureForKey("char2_loockingaround.png"), nullptr);
    up({40, 260});
    // Just past the 2 s that an idle expression waits after the finger lifts.
    harness().advance(2.1f);  // an idle expression plays from its own sheet
    ASSERT_NE(textures.textureForKey("char2_happy.png"), nullptr);

    tapAt(frameButton(GetParam().table->frame.settings, room));
    tapAt({160 - 95, 240 + 20});  // back to the rooms
    harness().advance(1.0f);
    ASSERT_EQ(runningClass(), "levelscreen");
    // No sheet of the animal (char2_*.png) is left, nor any of their frames.
    EXPECT_EQ(textures.describe().find("\"char2_"), std::string::npos) << textures.describe();
    for (const char* frame : {"char2_44.png", "char2_30.png"})
        EXPECT_FALSE(frames.hasSpriteFrame(frame)) << frame;
}

// Numbers just below and just above the valid 1 to 4, and a negative one. The room must build
// without a body, and the code that moves the gaze, plays expressions or picks up tools has to
// cope with that null.
TEST_P(RoomCoreTest, ARoomForNoAnimalStillBuildsAndDoesNothing) {
    for (int animal : {0, 5, -1}) {
        SCOPED_TRACE(animal);
        RoomLayer* room = enterRoom(animal);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->animal().body(), nullptr);
        harness().events().clear();
        // Longer than the 1 s within which a real animal shows its first expression.
        harness().advance(1.1f);
        EXPECT_EQ(logsStarting("charter expresstion==="), 0);
        // Five drags, starting at x = 20, 80, 140, 200 and 260, sweep up from the bottom of the
        // window. None may pick up a tool or lead to another screen.
        for (float x = 20; x < 320; x += 60) drag({x, 40}, {{x, 200}, {x + 20, 300}});
        EXPECT_EQ(room->tool(), 0);
        EXPECT_EQ(runningClass(), GetParam().table->className);
    }
}

// GoogleTest accepts only letters, digits and underscores in these suffixes, so RoomCase::name has
// to keep to them and be unique.
std::string roomName(const ::testing::TestParamInfo<RoomCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomCoreTest, ::testing::ValuesIn(kRooms), roomName);

TEST(AvatarRules, TheGazeFrameByRegionWithTheBordersExact) {
    const engine::Size window{320, 480};
    // Middle line x = 160; height marks 140.625 (300), 210.9375 (450), 337.5 (720).
    struct Case {
        engine::Vec2 touch;
        std::optional<int> frame;
    };
    // An empty optional means the touch picks no gaze frame. That holds on the middle line and
    // exactly on the marks 210.9375 and 337.5, while 140.625 on the right already belongs to the
    // band above it, frame 34. The marks are exact in binary floating point, so these cases really
    // hit the borders.
    const Case cases[] = {
        {{100, 300}, 30}, {{100, 100}, 29},       {{100, 400}, 31},    {{200, 300}, 33},
        {{200, 100}, 35}, {{200, 140.625f}, 34},  {{200, 180}, 34},    {{200, 400}, 32},
        {{160, 300}, {}}, {{100, 210.9375f}, {}}, {{200, 337.5f}, {}}, {{100, 337.5f}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(avatar::gazeFrame(c.touch, window), c.frame) << c.touch.x << ", " << c.touch.y;
}

TEST(AvatarRules, EveryExpressionIsReachable) {
    EXPECT_EQ(avatar::expressionFor(0), 1);
    EXPECT_EQ(avatar::expressionFor(6), 7);
    EXPECT_EQ(avatar::expressionFor(7), 1);
    // The largest 32-bit value leaves 3 when divided by 7, hence expression 4. Taken as a signed
    // -1 it would give 0, which is no expression.
    EXPECT_EQ(avatar::expressionFor(0xffffffffu), 4);
}

using DamagedArtTest = RoomFixture;

TEST_F(DamagedArtTest, ADamagedGazeSheetAndAMissingHairLeaveTheBedroomPlayable) {
    restartWithBadArt({"char1_loockingaround.plist"}, {"Combo Hair (2).png"});
    badroomview* room = enter<badroomview>(1);
    ASSERT_NE(room, nullptr);
    std::vector<engine::Vec2> path;
    // Hairs are numbered from 1. The path visits every one, including any whose picture is
    // missing, because combing has to be able to finish without that art.
    for (int i = 1; i <= bedroom::kHairCount; ++i) path.push_back(windowPoint(room->hair(i)));
    harness().events().clear();
    drag(windowPoint(room->toolButton(bedroom::kComb)), path);
    EXPECT_EQ(badroomingry[bedroom::kComb], 1);
    // The damaged sheet is reported when the gaze first needs it, not at every move.
    const int reports = logCount("loockingaround");
    EXPECT_GE(reports, 1);
    EXPECT_LE(reports, 2);
}

// The sheet damaged here is the one for the neutral pose, yet the body must still exist. A drag
// and 11 s of idling then exercise gaze and expressions, and the same room object must still be
// running afterwards.
TEST_F(DamagedArtTest, ADamagedNeutralSheetStillBuildsEveryRoom) {
    restartWithBadArt({"char2_happy.plist"}, {});
    for (engine::Scene* (*make)() : {&badroomview::scene, &bathroom::scene, &hospitalview::scene}) {
        RoomLayer* room = enter<RoomLayer>(2, make);
        ASSERT_NE(room, nullptr);
        ASSERT_NE(room->animal().body(), nullptr);
        drag({100, 100}, {{150, 200}, {250, 300}});
        harness().advance(11);
        EXPECT_EQ(running<RoomLayer>(), room);
    }
}

}  // namespace
}  // namespace quillamore::testing
