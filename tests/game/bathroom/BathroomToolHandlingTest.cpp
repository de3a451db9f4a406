// The bathroom's tool handling: what a tap shows, what a drag keeps up (loops, voice cues, the
// instruction picture, the followers), what the lift puts back, the comb's sound and its two spots in
// one move, the spray's puffs on and off the animal, and the line of a fresh visit.

#include "BathroomTestSupport.h"
#include "room/Markers.h"
#include "toolkit/AISButtonImage.h"

#include <engine/scene/ParticleSystem.h>

#include <gtest/gtest.h>

namespace quillamore::testing {
namespace {

using namespace bathroom_tables;

// The cow's marker places (body pixels), as the markers table gives them.
const engine::Vec2 kCowCombMarkers[] = {{360, 820}, {550, 820}, {375, 600}, {545, 610},
                                        {400, 440}, {530, 400}, {400, 250}, {550, 300}};
// The hairs' start places, but the last marker off its hair.
const engine::Vec2 kCowHairMarkers[] = {{449, 434}, {380, 380}, {480, 350}, {550, 370},
                                        {410, 330}, {350, 280}, {410, 250}, {480, 250},
                                        {530, 250}, {370, 200}, {520, 192}};
const engine::Vec2 kCowDustMarkers[] = {{380, 434}, {530, 434}, {449, 434}, {370, 300}, {380, 250},
                                        {480, 240}, {530, 250}, {450, 650}, {449, 300}};

TEST_F(BathroomTest, ATapPicksTheToolAndShowsTheMarkersOfWhatIsLeft) {
    enterBathroom(2);
    down(buttonOf(kComb));
    EXPECT_EQ(room->tool(), kComb);
    EXPECT_EQ(effectCount("Other button.mp3"), 1);
    for (int i = 1; i <= kCombSpotCount; ++i)
        EXPECT_EQ(room->combMarker(i)->getPosition(), kCowCombMarkers[i - 1]) << i;
    // The comb takes spot 1 on its way; the lift parks every marker.
    moveAlong({buttonOf(kComb), fingerFor(room->combSpot(1), kCombReach)});
    up(fingerFor(room->combSpot(1), kCombReach));
    for (int i = 1; i <= kCombSpotCount; ++i)
        EXPECT_EQ(room->combMarker(i)->getPosition(), engine::Vec2(14000, 14000));
    EXPECT_EQ(room->tool(), 0);
    harness().advance(0.6f);

    // A later tap shows the markers of the spots still there only.
    down(buttonOf(kComb));
    EXPECT_EQ(room->combMarker(1)->getPosition(), engine::Vec2(14000, 14000));
    for (int i = 2; i <= kCombSpotCount; ++i)
        EXPECT_EQ(room->combMarker(i)->getPosition(), kCowCombMarkers[i - 1]);
    up(buttonOf(kComb));

    down(buttonOf(kLaser));
    for (int i = 1; i <= kHairCount; ++i)
        EXPECT_EQ(room->hairMarker(i)->getPosition(), kCowHairMarkers[i - 1]) << i;
    up(buttonOf(kLaser));
    for (int i = 1; i <= kHairCount; ++i)
        EXPECT_EQ(room->hairMarker(i)->getPosition(), engine::Vec2(14000, 14100));

    // The sponge shows nine dust markers, faded dust or not; the tenth stays away.
    down(buttonOf(kSponge));
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(room->dustMarker(i)->getPosition(), kCowDustMarkers[i - 1]) << i;
        EXPECT_EQ(room->dustMarker(i)->getOpacity(), 255);
    }
    EXPECT_EQ(room->dustMarker(kDustCount)->getPosition(), engine::Vec2(52500, 300));
    up(buttonOf(kSponge));
}

TEST_F(BathroomTest, TheSpongeAfterItsTaskWasDoneOnAnEarlierVisitShowsNoMarkersButStillScrubs) {
    enterBathroom(1);
    scrubAllDust();
    enterBathroom(1);
    down(buttonOf(kSponge));
    EXPECT_EQ(room->tool(), kSponge);
    for (int i = 1; i <= kDustCount; ++i)
        EXPECT_EQ(room->dustMarker(i)->getPosition(), engine::Vec2(14000, 14000));
    moveAlong({buttonOf(kSponge), windowPoint(room->bubble(1))});
    EXPECT_GT(room->bubble(1)->getOpacity(), 0);  // the foam still rises
    up(windowPoint(room->bubble(1)));
}

TEST_F(BathroomTest, ATouchOutsideTheButtonsUsesNoToolButTheEyesFollow) {
    enterBathroom(3);
    const std::string neutral = room->animal().body()->imageName();
    down({200, 250});
    moveAlong({{200, 250}, windowPoint(room->combSpot(3)), windowPoint(room->hair(2))});
    EXPECT_EQ(room->tool(), 0);
    EXPECT_NE(room->animal().body()->imageName(), neutral);
    up(windowPoint(room->hair(2)));
    EXPECT_EQ(room->progress().combCount, 0);
    EXPECT_EQ(room->progress().hairCount, 0);
    EXPECT_EQ(room->animal().body()->imageName(), neutral);
}

struct DragCase {
    int tool;
    const char* loop;    // started at the first move; null: none (or not before a contact)
    const char* cue;     // said when the drag lasts over a second; null: none
    bool followerMoves;  // the shower's water or the dryer's air
};

const DragCase kDrags[] = {
    {kComb, nullptr, nullptr, false},
    {kSponge, "scrub.m4a", "oh scrubing.mp3", false},
    {kShower, "shower.mp3", nullptr, true},
    {kDryer, "Hair Dryer.m4a", "oh dryer.mp3", true},
    {kLaser, "Trimmer Pick Up.m4a", nullptr, false},
    {kSpray, nullptr, "oh the prefume smell so nice.mp3", false},
};

class BathroomDragTest : public BathroomTest, public ::testing::WithParamInterface<DragCase> {
protected:
    const ToolRow& row() const { return kTools[static_cast<std::size_t>(GetParam().tool - 1)]; }
    // A drag in the free space right of the panel, away from every comb spot, for that long.
    void dragFor(float seconds) {
        const engine::Vec2 start = buttonOf(GetParam().tool);
        const engine::Vec2 away{start.x + 30, start.y};
        down(start);
        moveAlong({start, away});
        holdAt(away, seconds);
        up(away);
    }
    engine::ParticleSystem* follower() const {
        return GetParam().tool == kShower ? room->showerWater() : room->dryerAir();
    }
};

TEST_P(BathroomDragTest, ADragKeepsUpItsToolAndTheLiftPutsEverythingBack) {
    const DragCase& c = GetParam();
    enterBathroom(1);
    const engine::Vec2 waiting = windowPoint(room->instructions().picture(c.tool));
    const engine::Vec2 start = buttonOf(c.tool);
    harness().events().clear();
    down(start);
    move({start.x + 30, start.y});
    EXPECT_EQ(room->toolHeld(c.tool)->getPosition(), engine::Vec2(start.x + 30, start.y));
    EXPECT_EQ(room->toolHeld(c.tool)->getZOrder(), kToolInHandZ);
    EXPECT_FALSE(room->toolIcon(c.tool)->isVisible());
    EXPECT_FALSE(room->roomFrame().settingsButton()->getParent()->isVisible());
    EXPECT_EQ(room->toolHeld(c.tool)->getAnchorPoint(), row().anchor);
    if (c.loop) {
        EXPECT_EQ(loopsPlaying(), std::vector<std::string>{c.loop});
    } else {
        EXPECT_TRUE(loopsPlaying().empty());
    }
    if (c.followerMoves) {
        EXPECT_TRUE(onScreen(follower()));
    }
    harness().advance(0.6f);
    EXPECT_EQ(windowPoint(room->instructions().picture(c.tool)), room->designSpace().point(640, 300));

    up({start.x + 30, start.y});
    EXPECT_EQ(room->tool(), 0);
    EXPECT_TRUE(room->toolIcon(c.tool)->isVisible());
    EXPECT_EQ(room->toolHeld(c.tool)->getPosition(), kToolsParked);
    EXPECT_TRUE(room->roomFrame().settingsButton()->getParent()->isVisible());
    EXPECT_TRUE(loopsPlaying().empty());
    if (c.followerMoves) {
        EXPECT_EQ(follower()->getPosition(), c.tool == kShower ? kShowerWaterParked : kDryerAirParked);
    }
    harness().advance(0.6f);
    EXPECT_EQ(windowPoint(room->instructions().picture(c.tool)), waiting);
}

TEST_P(BathroomDragTest, OnlyTheSpongeDryerAndSpraySayTheirLineAndOnlyAfterASecond) {
    const DragCase& c = GetParam();
    enterBathroom(4);
    harness().events().clear();
    dragFor(0.5f);
    harness().advance(1.5f);
    for (const char* line : {"oh scrubing.mp3", "oh dryer.mp3", "oh the prefume smell so nice.mp3"})
        EXPECT_EQ(effectCount(line), 0) << line;

    dragFor(1.5f);
    for (const char* line : {"oh scrubing.mp3", "oh dryer.mp3", "oh the prefume smell so nice.mp3"})
        EXPECT_EQ(effectCount(line), c.cue && std::string(c.cue) == line ? 1 : 0) << line;
}

std::string toolName(const ::testing::TestParamInfo<DragCase>& info) {
    static const char* const kNames[] = {"", "Comb", "Sponge", "Shower", "Dryer", "Laser", "Spray"};
    return kNames[info.param.tool];
}

INSTANTIATE_TEST_SUITE_P(Tools, BathroomDragTest, ::testing::ValuesIn(kDrags), toolName);

TEST_F(BathroomTest, TheCombSoundStartsAtTheFirstContactAndNotAgainOnceTheTaskIsDone) {
    enterBathroom(1);
    down(buttonOf(kComb));
    moveAlong({buttonOf(kComb), {buttonOf(kComb).x + 40, buttonOf(kComb).y}});
    EXPECT_EQ(effectCount("comb.m4a"), 0);
    moveAlong({{buttonOf(kComb).x + 40, buttonOf(kComb).y}, fingerFor(room->combSpot(5), kCombReach)});
    EXPECT_EQ(effectCount("comb.m4a"), 1);
    up(fingerFor(room->combSpot(5), kCombReach));

    combAllSpots();
    ASSERT_EQ(bathroomingry[kCombElement], 1);
    harness().events().clear();
    // The spots still fall for a moment after the last one; a comb passing them now stays quiet.
    drag(buttonOf(kComb), {windowPoint(room->combSpot(8)), windowPoint(room->combSpot(1))});
    EXPECT_EQ(effectCount("comb.m4a"), 0);
}

TEST_F(BathroomTest, TwoSpotsInOneMoveAreBothTakenAndTheEighthCompletesInThatMove) {
    enterBathroom(3);
    // The dog's spots 4 and 6 stand one square apart, on its edges.
    std::vector<engine::Vec2> path;
    for (int i : {1, 2, 3, 5, 7, 8}) path.push_back(fingerFor(room->combSpot(i), kCombReach));
    drag(buttonOf(kComb), path);
    ASSERT_EQ(room->progress().combCount, 6);
    const engine::Vec2 four = windowPoint(room->combSpot(4)), six = windowPoint(room->combSpot(6));
    harness().events().clear();
    down(buttonOf(kComb));
    move({(four.x + six.x) / 2, (four.y + six.y) / 2});
    EXPECT_EQ(room->combSpot(4)->getTag(), 104);
    EXPECT_EQ(room->combSpot(6)->getTag(), 106);
    EXPECT_EQ(room->progress().combCount, kCombCountDone);
    EXPECT_EQ(bathroomingry[kCombElement], 1);
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(logLinesEqual("7"), 1);
    EXPECT_EQ(logLinesEqual("8"), 1);
    up({(four.x + six.x) / 2, (four.y + six.y) / 2});
}

TEST_F(BathroomTest, TheSprayPuffsOnlyWhileTheCanIsOverTheAnimal) {
    enterBathroom(2);
    const engine::Rect body = windowBox(room->animal().body());
    const engine::Vec2 over = windowPoint(room->animal().body());
    down(buttonOf(kSpray));
    move(over);
    ASSERT_TRUE(room->progress().sprayRunning);
    harness().advance(0.95f);
    EXPECT_EQ(room->toolHeld(kSpray)->imageName(), kSprayCanPictures[0]);
    holdAt(over, 0.7f);  // the second call: the other picture, a puff and its sound
    EXPECT_EQ(room->toolHeld(kSpray)->imageName(), kSprayCanPictures[1]);
    EXPECT_EQ(effectCount("Single Spray.mp3"), 1);
    EXPECT_GT(room->puff()->getScaleX(), 0);

    // Off the animal but still on the screen, left of it over the panel: the puffs stop at once.
    const engine::Rect can = windowBox(room->toolHeld(kSpray));
    const engine::Vec2 beside{body.minX() - can.size.width / 2 - 2, over.y};
    ASSERT_GE(beside.x, 0) << "the can cannot leave the animal on screen";
    move(beside);
    EXPECT_FALSE(room->progress().sprayRunning);
    holdAt(beside, 2);
    EXPECT_EQ(effectCount("Single Spray.mp3"), 1);

    // Back on: the first call 1 s later shows the resting picture, the puff comes 0.6 s after.
    move(over);
    harness().advance(0.95f);
    EXPECT_EQ(room->toolHeld(kSpray)->imageName(), kSprayCanPictures[1]);
    holdAt(over, 0.1f);
    EXPECT_EQ(room->toolHeld(kSpray)->imageName(), kSprayCanPictures[0]);
    holdAt(over, 0.6f);
    EXPECT_EQ(effectCount("Single Spray.mp3"), 2);
    up(over);
    EXPECT_EQ(room->toolHeld(kSpray)->imageName(), kSprayCanPictures[0]);
    harness().advance(2);
    EXPECT_EQ(effectCount("Single Spray.mp3"), 2);
}

struct VisitCase {
    const char* name;
    int element;  // of bathroomingry set before the visit; 0: none
    bool showerDone, dryerDone;
    bool saysDirty;
};

TEST_F(BathroomTest, AFreshVisitSaysTheAnimalIsDirtyUntilTheCombSpongeOrLaserIsDone) {
    const VisitCase cases[] = {
        {"fresh", 0, false, false, true},
        {"comb done", kCombElement, false, false, false},
        {"sponge done", kSpongeElement, false, false, false},
        {"laser done", kLaserElement, false, false, false},
        {"only shower and dryer done", 0, true, true, true},
    };
    for (const VisitCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetRoomStates();
        if (c.element) bathroomingry[c.element] = 1;
        if (c.showerDone) bubbleparticheck = kRinsedDone;
        if (c.dryerDone) checkpartidryer = 1;
        harness().events().clear();
        enterBathroom(1);
        EXPECT_EQ(effectCount("i become all dirty.mp3"), c.saysDirty ? 1 : 0);
    }
}

}  // namespace
}  // namespace quillamore::testing
