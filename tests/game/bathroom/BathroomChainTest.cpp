// The chain sponge, shower, dryer at its edges: the dust's 127 contacts, a square over three spots,
// showering before scrubbing, the dryer on a fresh visit, foam beyond the animal's own bubbles, and the
// two ways a child could once get stuck or see finished dust come back.

#include "BathroomTestSupport.h"

#include <engine/scene/ParticleSystem.h>

#include <gtest/gtest.h>

namespace quillamore::testing {
namespace {

using namespace bathroom_tables;

TEST_F(BathroomTest, TheDustFadesOverItsContactsAndTheOneAfterTheLastFinishesIt) {
    enterBathroom(1);
    // Dust 2 and dust 8 each lie alone under the square.
    const engine::Vec2 early = fingerFor(room->dustSpot(2), kSpongeReach);
    const engine::Vec2 rubbed = fingerFor(room->dustSpot(8), kSpongeReach);
    ASSERT_EQ(dustUnder(early), 1);
    ASSERT_EQ(dustUnder(rubbed), 1);
    down(buttonOf(kSponge));
    move(early);
    EXPECT_EQ(room->dustSpot(2)->getOpacity(), 253);
    // 255 down to 1 takes 127 contacts in all.
    rub(rubbed, 127 - 1);  // the first was the one above
    EXPECT_EQ(room->progress().dust.alpha, 1);
    EXPECT_EQ(room->dustSpot(8)->getOpacity(), 1);
    EXPECT_EQ(room->dustSpot(2)->getOpacity(), 253);  // touched once, early
    EXPECT_EQ(room->dustSpot(5)->getOpacity(), 255);  // never touched
    EXPECT_EQ(bathroomingry[kSpongeElement], 0);
    EXPECT_EQ(bursts(), 0);

    harness().events().clear();
    move(rubbed);
    EXPECT_EQ(bathroomingry[kSpongeElement], 1);
    EXPECT_EQ(bursts(), 1);
    for (int i = 1; i <= kDustCount; ++i) EXPECT_EQ(room->dustSpot(i)->getOpacity(), 0) << "dust " << i;
    // The whole foam shows, the bubbles beyond the animal's own included (they stay parked).
    for (int i = 1; i <= kBubbleCount; ++i) EXPECT_EQ(room->bubble(i)->getOpacity(), 255) << "bubble " << i;
    for (int i = placed() + 1; i <= kBubbleCount; ++i)
        EXPECT_FALSE(onScreen(room->bubble(i))) << "bubble " << i;
    EXPECT_TRUE(loopsPlaying().empty());  // the scrub sound stops at once
    // More scrubbing changes nothing.
    rub(rubbed, 10);
    EXPECT_EQ(bursts(), 1);
    up(rubbed);
}

TEST_F(BathroomTest, ASquareOverThreeSpotsCountsThreeContactsAMove) {
    enterBathroom(1);
    // Dust 1, 3 and 10 stand in a row.
    const engine::Vec2 a = windowPoint(room->dustSpot(1)), b = windowPoint(room->dustSpot(3));
    const engine::Vec2 finger{(a.x + b.x) / 2, a.y};
    ASSERT_EQ(dustUnder(finger), 3);
    down(buttonOf(kSponge));
    move(finger);
    EXPECT_EQ(room->progress().dust.alpha, 249);
    EXPECT_EQ(room->dustSpot(1)->getOpacity(), 253);
    EXPECT_EQ(room->dustSpot(3)->getOpacity(), 251);
    EXPECT_EQ(room->dustSpot(10)->getOpacity(), 249);
    up(finger);
}

TEST_F(BathroomTest, ShoweringBeforeScrubbingRinsesNothingButWetsTheAnimal) {
    enterBathroom(3);
    showerOver(1, kWettingBubbles);
    EXPECT_EQ(bubbleparticheck, 0);
    EXPECT_EQ(bursts(), 0);
    for (int i = 1; i <= kDropCount; ++i) EXPECT_EQ(room->waterDrop(i)->getOpacity(), 255) << "drop " << i;
    EXPECT_FALSE(onScreen(room->showerWater()));  // parked when the finger lifts
}

TEST_F(BathroomTest, TheDryerOnAFreshVisitCompletesAtItsFirstMoveAndNeverAgain) {
    enterBathroom(2);
    down(buttonOf(kDryer));
    move({150, 300});
    EXPECT_EQ(checkpartidryer, 1);
    EXPECT_EQ(bursts(), 1);
    const auto* burst = harness().findByImage("PressView_Finish1Par.plist");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getPosition(), room->designSpace().point(kDryerBurstAt.x, kDryerBurstAt.y));
    // The air follows the finger, up and to the right.
    EXPECT_EQ(room->dryerAir()->getPosition(),
              engine::Vec2(150 + kDryerAirOffset.x * sx(), 300 + kDryerAirOffset.y * sy()));
    up({150, 300});

    // Wet again, dried again: no second burst.
    showerOver(1, kWettingBubbles);
    dryAllDrops();
    EXPECT_EQ(bursts(), 1);
    for (int i = 2; i <= kDropCount; ++i) EXPECT_EQ(room->waterDrop(i)->getOpacity(), 0) << "drop " << i;
}

// Earlier visits rinsed foam the sponge had raised again, so the count stands one short of the target;
// this visit's first rinse takes two bubbles at once and steps past it.
TEST_F(BathroomTest, RinsingPastTheTargetInOneMoveStillCompletesTheShowerOnce) {
    const int cowFoam = 33;
    bubbleparticheck = cowFoam - 1;
    enterBathroom(2);
    scrubAllDust();
    ASSERT_EQ(bathroomingry[kSpongeElement], 1);
    // Bubbles 6 and 7 stand close together.
    const engine::Vec2 six = windowPoint(room->bubble(6)), seven = windowPoint(room->bubble(7));
    const engine::Vec2 finger{(six.x + seven.x) / 2, (six.y + seven.y) / 2 + 50 * sy()};
    harness().events().clear();
    down(buttonOf(kShower));
    move(finger);
    // The count went one short, one on, one past the target within the move.
    EXPECT_EQ(logLinesEqual("alphabubble== " + std::to_string(cowFoam)), 1);
    EXPECT_EQ(logLinesEqual("alphabubble== " + std::to_string(cowFoam + 1)), 1);
    EXPECT_EQ(room->bubble(6)->getOpacity(), 0);
    EXPECT_EQ(room->bubble(7)->getOpacity(), 0);
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(bubbleparticheck, kRinsedDone);
    for (int i = 1; i <= kDropCount; ++i) EXPECT_EQ(room->waterDrop(i)->getOpacity(), 255) << "drop " << i;
    up(finger);
    // The rest of the foam rinses without another burst.
    rinseAllFoam();
    EXPECT_EQ(bursts(), 1);
    EXPECT_GT(bubbleparticheck, kRinsedDone);
}

TEST_F(BathroomTest, DustFinishedOnAnEarlierVisitStaysGoneWhereverTheSpongeScrubs) {
    enterBathroom(4);
    scrubAllDust();
    ASSERT_EQ(bathroomingry[kSpongeElement], 1);
    enterBathroom(4);
    harness().events().clear();
    // The finished dust waits invisible at the body's origin; scrub right there.
    const engine::Vec2 origin = windowPoint(room->dustSpot(1));
    down(buttonOf(kSponge));
    moveAlong({buttonOf(kSponge), origin});
    holdAt(origin, 3);
    up(origin);
    for (int i = 1; i <= kDustCount; ++i) EXPECT_EQ(room->dustSpot(i)->getOpacity(), 0) << "dust " << i;
    EXPECT_EQ(bursts(), 0);
    EXPECT_EQ(bathroomingry[kSpongeElement], 1);
    EXPECT_GT(logLinesEqual("abcnjafkzdlfl"), 0);  // the sponge did reach them
}

TEST_F(BathroomTest, TheFoamComesBackOverRinsedBubblesAndIsRinsedAgain) {
    enterBathroom(1);
    scrubAllDust();
    rinseAllFoam();
    ASSERT_EQ(bubbleparticheck, kRinsedDone);
    foamOver(1, 3);
    EXPECT_GT(room->bubble(2)->getOpacity(), 0);
    showerOver(1, 3);
    EXPECT_GE(bubbleparticheck, kRinsedDone + 3);
    EXPECT_EQ(room->bubble(2)->getOpacity(), 0);
}

// By animal: how many bubbles the foam has, and three of them (design space) as the foam table gives
// them: the first, the seventeenth and the last.
struct FoamCase {
    int placed;
    engine::Vec2 first, seventeenth, last;
};
const FoamCase kFoam[] = {
    {23, {350, 520}, {430, 690}, {344, 583}},
    {33, {350, 500}, {265, 440}, {305, 505}},
    {23, {350, 500}, {430, 725}, {360, 568}},
    {27, {350, 500}, {553, 300}, {370, 735}},
};

TEST_F(BathroomTest, EachAnimalsFoamStandsWhereItsTableSaysAndTheRestStaysParked) {
    for (int animal = 1; animal <= 4; ++animal) {
        SCOPED_TRACE(animal);
        enterBathroom(animal);
        const FoamCase& foam = kFoam[animal - 1];
        const auto at = [&](engine::Vec2 design) { return room->designSpace().point(design.x, design.y); };
        EXPECT_EQ(room->bubble(1)->getPosition(), at(foam.first));
        EXPECT_EQ(room->bubble(17)->getPosition(), at(foam.seventeenth));
        EXPECT_EQ(room->bubble(foam.placed)->getPosition(), at(foam.last));
        for (int i = 1; i <= kBubbleCount; ++i) {
            if (i > foam.placed) {
                EXPECT_EQ(room->bubble(i)->getPosition(), engine::Vec2(10000, 10000)) << "bubble " << i;
            }
            EXPECT_EQ(room->bubble(i)->getOpacity(), 0);
        }
    }
}

}  // namespace
}  // namespace quillamore::testing
