// The hospital's tools at their edges: dimmed buttons, the parked dropper keeping the panel out, both
// eyes under the dropper, items slipping out of the plucker's tip or left on the plate, the plate
// leaving with the other plucker's items, the cotton pad over two wounds, bandages one at a time.

#include "HospitalTestSupport.h"
#include "room/RoomGeometry.h"

#include <gtest/gtest.h>

namespace quillamore::testing {
namespace {

using namespace hospital_tables;

// A dimmed button must do nothing of its own: no tool in hand, no sound, no bandage counted and no
// cotton marker put out. The plucker is picked up and put down first because that brings the plate
// in, which gives the tap something to send away.
TEST_F(HospitalTest, ADimmedCottonOrBandageTapOnlySendsThePlateAway) {
    for (int tool : {kCotton, kBandage}) {
        SCOPED_TRACE(tool);
        enterHospital(1);
        EXPECT_EQ(room->toolIcon(tool)->getOpacity(), 150);
        pickUpPlucker(1);
        up(buttonOf(kPlucker1));
        // Cleared after the plucker's own lift, so the empty audio check below covers the dimmed
        // tap alone.
        harness().events().clear();
        down(buttonOf(tool));
        EXPECT_EQ(room->tool(), 0);
        up(buttonOf(tool));
        harness().advance(0.6f);
        // The 0.6 s above lets the slide end. Plate and drop zone are separate nodes that must
        // leave together, since plateFinger() aims at the zone.
        EXPECT_EQ(room->plateNode()->getPosition(), room->designSpace().point(-200, 350));
        EXPECT_EQ(room->plateDropZoneNode()->getPosition(), room->designSpace().point(-200, 350));
        EXPECT_TRUE(audio().empty());
        EXPECT_EQ(room->bandageCount(), 0);
        for (int i = 1; i <= kHurtCount; ++i) EXPECT_EQ(room->cottonMarker(i)->getPosition(), kParked);
    }
}

// An eye's state goes from 0, untouched, to 1 with the dropper parked on it, to 2 once its drop is
// given. While it is 1, a press on a tool button must pick nothing up, the dropper's own button
// included.
TEST_F(HospitalTest, WhileTheDropperWaitsOnAnEyeOnlyATapOnItCounts) {
    enterHospital(2);
    parkDropperOn(1);
    ASSERT_TRUE(room->inDropperMode());
    EXPECT_EQ(room->eyeState(1), 1);
    for (int tool = 1; tool <= kToolCount; ++tool) {
        down(buttonOf(tool));
        EXPECT_EQ(room->tool(), 0) << "tool " << tool;
        up(buttonOf(tool));
    }
    EXPECT_EQ(room->laserMarker(1)->getPosition(), kParked);
    down(windowPoint(room->toolHeld(kDropper)));
    // The press already selects the parked dropper. No time is advanced before the checks after
    // the lift, so the state, the mode and the sound must all have changed by then.
    EXPECT_EQ(room->tool(), kParkedDropperTapped);
    up(windowPoint(room->toolHeld(kDropper)));
    EXPECT_EQ(room->eyeState(1), 2);
    EXPECT_FALSE(room->inDropperMode());
    // One for the whole test: neither the parking nor the refused button presses played the drop.
    EXPECT_EQ(effectCount("Drops.mp3"), 1);
}

TEST_F(HospitalTest, BothEyesUnderTheDropperParkItOnTheLeftAndTheSecondDropCompletesWithALateBurst) {
    enterHospital(1);
    const engine::Vec2 left = windowPoint(room->soreEye(1)), right = windowPoint(room->soreEye(2));
    const engine::Vec2 between{(left.x + right.x) / 2, left.y};
    drag(buttonOf(kDropper), {{between.x, between.y - 100}, between});
    EXPECT_EQ(room->eyeState(1), 1);
    EXPECT_EQ(room->eyeState(2), 0);
    // Parked over the cat's left eye at (354, 890).
    EXPECT_EQ(room->toolHeld(kDropper)->getPosition(), room->designSpace().point(354, 890));
    harness().advance(0.6f);
    tapTheParkedDropper();
    EXPECT_FALSE(onScreen(room->soreEye(1)));

    // Released anywhere but on an eye, the dropper goes back to the panel.
    drag(buttonOf(kDropper), {{100, 100}});
    EXPECT_TRUE(room->toolIcon(kDropper)->isVisible());
    EXPECT_FALSE(onScreen(room->toolHeld(kDropper)));

    parkDropperOn(2);
    const std::size_t before = bursts();
    tapOn(room->toolHeld(kDropper));
    EXPECT_EQ(hosptialingry[kDropper], 1);
    harness().advance(0.7f);
    EXPECT_EQ(bursts(), before);
    harness().advance(0.15f);
    EXPECT_EQ(bursts(), before + 1);
}

TEST_F(HospitalTest, TheRemoverStaysOutOfTheTopBandAndOneSweepBurnsEachWoundOnce) {
    enterHospital(3);
    down(buttonOf(kRemover));
    const engine::Vec2 low{100, 300};
    move(low);
    EXPECT_EQ(room->toolHeld(kRemover)->getPosition(), low);
    // A move into the band is ignored, not clamped: the tool stays at the last allowed point, y
    // 300, and does not slide up to the band's edge.
    move({100, 825 * sy()});
    EXPECT_EQ(room->toolHeld(kRemover)->getPosition(), low);
    // Back and forth over all three: each burns once, one celebration.
    std::vector<engine::Vec2> path{low};
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 1; i <= kHurtCount; ++i) path.push_back(laserFingerFor(i));
    moveAlong(path);
    up(path.back());
    // Two passes over three wounds make six crossings, yet only three burns may sound, one for
    // each wound.
    EXPECT_EQ(effectCount("LASER.m4a"), kHurtCount);
    EXPECT_EQ(effectCount("good.mp3"), 1);
}

// An item's grab is 0 on the animal, 1 in the tip and 2 once it has left the tip. However it
// leaves, it counts as done, so a dropped item cannot block the task.
TEST_F(HospitalTest, AnItemTornFromTheTipOrStillHeldAtTheLiftFallsAndCounts) {
    enterHospital(1);
    pickUpPlucker(1);
    const engine::Vec2 grip = probeFingerFor(1, room->pluckerItem(1, 1));
    moveAlong({buttonOf(kPlucker1), grip});
    ASSERT_EQ(room->pluckedItem(1, 1).grab, 1);
    move(plus(grip, 60, 0));  // too fast for the tip to keep it
    // Both values change with the move itself; the fall that takes the item off the screen needs
    // the time advanced below.
    EXPECT_EQ(room->pluckedItem(1, 1).grab, 2);
    EXPECT_EQ(room->pluckedItem(1, 1).done, 1);
    harness().advance(1.1f);
    EXPECT_FALSE(onScreen(room->pluckerItem(1, 1)));

    // Item 2 to the plate, then the last one held when the finger lifts: the task completes then.
    const engine::Vec2 second = probeFingerFor(1, room->pluckerItem(1, 2));
    // The path starts at the finger's present place, 60 to the right of the first grip, so the
    // finger never jumps.
    moveAlong({plus(grip, 60, 0), second, plateFinger(1)});
    ASSERT_EQ(room->pluckedItem(1, 2).done, 1);
    const engine::Vec2 third = probeFingerFor(1, room->pluckerItem(1, 3));
    moveAlong({plateFinger(1), third});
    ASSERT_EQ(room->pluckedItem(1, 3).grab, 1);
    // Two items are done and the third is only held, so the step is not yet saved; the lift lets
    // go of the third and saves it.
    EXPECT_EQ(hosptialingry[kPlucker1], 0);
    up(third);
    EXPECT_EQ(hosptialingry[kPlucker1], 1);
    EXPECT_EQ(effectCount("thank you.mp3"), 1);
    // One sound for each grip: the torn item, the one carried to the plate and the one dropped at
    // the lift.
    EXPECT_EQ(effectCount("Plier.mp3"), 3);
    harness().advance(1.1f);
    for (int i = 1; i <= kHurtCount; ++i) EXPECT_FALSE(onScreen(room->pluckerItem(1, i))) << i;
}

// Plate spots (design space) of items 1 to 3: plucker 1, plucker 2.
const engine::Vec2 kPlateSpots[2][3] = {{{170, 320}, {185, 350}, {200, 320}},
                                        {{140, 320}, {200, 320}, {170, 350}}};

TEST_F(HospitalTest, ThePlatesDropZoneCoversEverySpot) {
    enterHospital(1);
    pickUpPlucker(1);
    const engine::Rect zone = windowBox(room->plateDropZoneNode());
    for (const auto& spots : kPlateSpots)
        for (const engine::Vec2& spot : spots)
            EXPECT_TRUE(zone.containsPoint(room->designSpace().point(spot))) << spot.x << ", " << spot.y;
    up(buttonOf(kPlucker1));
}

// Carried slowly and straight from the animal to the plate, every item of every animal ends on its
// spot, let go, so that it stays there and blocks no other item.
TEST_F(HospitalTest, ASlowCarryToThePlateLeavesEachItemOnItsSpot) {
    for (int animal = 1; animal <= 4; ++animal)
        for (int plucker = 1; plucker <= 2; ++plucker)
            for (int item = 1; item <= kHurtCount; ++item) {
                SCOPED_TRACE(animalName(animal) + " plucker " + std::to_string(plucker) + " item " +
                             std::to_string(item));
                enterHospital(animal);
                pickUpPlucker(plucker);
                // One flick onto the item, so that no other is gripped on the way.
                const engine::Vec2 grip = probeFingerFor(plucker, room->pluckerItem(plucker, item));
                move(grip);
                ASSERT_EQ(room->pluckedItem(plucker, item).carried, 1);
                moveAlong({grip, plateFinger(plucker)}, 0.5f);
                const auto state = room->pluckedItem(plucker, item);
                EXPECT_EQ(state.grab, 2);
                EXPECT_EQ(state.carried, 0);
                EXPECT_EQ(state.done, 1);
                up(plateFinger(plucker));
                harness().advance(0.2f);
                const engine::Vec2 spot = kPlateSpots[plucker - 1][item - 1];
                EXPECT_EQ(windowPoint(room->pluckerItem(plucker, item)), room->designSpace().point(spot));
                resetRoomStates();
            }
}

// With a plate picture of another size (here the small stand-in for a missing one), an item carried
// onto its own spot is dropped there as in the drop zone.
TEST_F(HospitalTest, AnItemCarriedOntoItsSpotIsDroppedThere) {
    restartWithBadArt({}, {"Hand_Plate.png"});
    for (int plucker = 1; plucker <= 2; ++plucker)
        for (int item = 1; item <= kHurtCount; ++item) {
            SCOPED_TRACE("plucker " + std::to_string(plucker) + " item " + std::to_string(item));
            enterHospital(2);
            pickUpPlucker(plucker);
            const engine::Vec2 grip = probeFingerFor(plucker, room->pluckerItem(plucker, item));
            move(grip);
            ASSERT_EQ(room->pluckedItem(plucker, item).carried, 1);
            // The finger under which the gripped item, 65 sy above it, sits on its spot.
            const engine::Vec2 spot = room->designSpace().point(kPlateSpots[plucker - 1][item - 1]);
            ASSERT_FALSE(boxesMeet(room->probe(plucker), room->plateDropZoneNode()));
            moveAlong({grip, plus(spot, 0, -65 * sy())}, 0.5f);
            EXPECT_EQ(room->pluckedItem(plucker, item).grab, 2);
            EXPECT_EQ(room->pluckedItem(plucker, item).carried, 0);
            up(plus(spot, 0, -65 * sy()));
            harness().advance(0.2f);
            EXPECT_EQ(windowPoint(room->pluckerItem(plucker, item)), spot);
            resetRoomStates();
        }
}

TEST_F(HospitalTest, AnItemOnThePlateIsNotGrippedAgainAndWhileOneIsHeldNoOtherIs) {
    enterHospital(4);
    pickUpPlucker(2);
    const engine::Vec2 first = probeFingerFor(2, room->pluckerItem(2, 1));
    moveAlong({buttonOf(kPlucker2), first, plateFinger(2)});
    // Read once the item lies on the plate, so the check after the next move can tell whether the
    // returning tip dragged it along.
    const engine::Vec2 onPlate = windowPoint(room->pluckerItem(2, 1));
    // The tip over the item on the plate, then over another item with the first one's neighbour held.
    moveAlong({plateFinger(2), probeFingerFor(2, room->pluckerItem(2, 1))});
    EXPECT_EQ(windowPoint(room->pluckerItem(2, 1)), onPlate);
    const engine::Vec2 second = probeFingerFor(2, room->pluckerItem(2, 2));
    moveAlong({probeFingerFor(2, room->pluckerItem(2, 1)), second});
    ASSERT_EQ(room->pluckedItem(2, 2).carried, 1);
    // Taken before the tip arrives. The final lift can ask for item 3's finger point again only
    // because item 3 has not moved.
    const engine::Vec2 thirdAt = windowPoint(room->pluckerItem(2, 3));
    moveAlong({second, probeFingerFor(2, room->pluckerItem(2, 3))});
    EXPECT_EQ(room->pluckedItem(2, 3).grab, 0);
    EXPECT_EQ(windowPoint(room->pluckerItem(2, 3)), thirdAt);
    // Items 1 and 2 account for both sounds; passing over item 1 again and over item 3 adds none.
    EXPECT_EQ(effectCount("Plier.mp3"), 2);
    up(probeFingerFor(2, room->pluckerItem(2, 3)));
}

// The plate serves both pluckers. Plucker 2 leaves one item on it, then plucker 1's finished task
// sends the plate off with that item, and plucker 2's task must still be open and able to finish.
TEST_F(HospitalTest, ThePlateLeavesWithTheOtherPluckersItemsWhoseTaskStaysOpen) {
    enterHospital(2);
    pickUpPlucker(2);
    moveAlong({buttonOf(kPlucker2), probeFingerFor(2, room->pluckerItem(2, 1)), plateFinger(2)});
    up(plateFinger(2));
    const engine::Vec2 glassOnPlate = windowPoint(room->pluckerItem(2, 1));

    // Another tool sends the plate out; the glass stays on screen where it lay.
    tapAt(buttonOf(kRemover));
    harness().advance(0.6f);
    EXPECT_EQ(windowPoint(room->pluckerItem(2, 1)), glassOnPlate);

    pluckAll(1);
    ASSERT_EQ(hosptialingry[kPlucker1], 1);
    // The leftover item has gone out of view with the plate, unlike after the remover's tap above,
    // which left it where it lay.
    EXPECT_EQ(windowPoint(room->pluckerItem(2, 1)), room->designSpace().point(-250, 350));
    EXPECT_EQ(hosptialingry[kPlucker2], 0);
    EXPECT_FALSE(room->cottonIsEnabled());

    // carryAllToThePlate() goes only for items whose grab is 0, so the item that left earlier is
    // not fetched again and must already count towards the task.
    pluckAll(2);
    EXPECT_EQ(hosptialingry[kPlucker2], 1);
    EXPECT_TRUE(room->cottonIsEnabled());
    EXPECT_EQ(room->toolIcon(kCotton)->getOpacity(), 255);
}

TEST_F(HospitalTest, MarkersShowOnlyOnHurtsStillInPlace) {
    enterHospital(1);
    pickUpPlucker(1);
    moveAlong({buttonOf(kPlucker1), probeFingerFor(1, room->pluckerItem(1, 1)), plateFinger(1)});
    up(plateFinger(1));
    // The finger stays down while the markers are read, because the lift sends them back to
    // kParked.
    down(buttonOf(kPlucker1));
    EXPECT_EQ(room->pluckerMarker(1, 1)->getPosition(), kParked);
    for (int i = 2; i <= kHurtCount; ++i)
        EXPECT_EQ(windowPoint(room->pluckerMarker(1, i)), windowPoint(room->pluckerItem(1, i)));
    up(buttonOf(kPlucker1));
    for (int i = 1; i <= kHurtCount; ++i) EXPECT_EQ(room->pluckerMarker(1, i)->getPosition(), kParked);

    burnAllLaserWounds();
    // With all three wounds burnt, even a held remover has no place to mark.
    down(buttonOf(kRemover));
    for (int i = 1; i <= kHurtCount; ++i) EXPECT_EQ(room->laserMarker(i)->getPosition(), kParked);
    up(buttonOf(kRemover));
}

TEST_F(HospitalTest, ThePadOverTwoWoundsRubsOnlyTheFirstAndItsLoopStopsWithTheLift) {
    // Set before entering, because a visit enables the cotton only when plucker 2's step is
    // finished.
    hosptialingry[kPlucker2] = 1;
    enterHospital(3);  // the dog's cotton wounds 1 and 2 lie close enough for one pad
    const engine::Vec2 one = windowPoint(room->cottonWound(1)), two = windowPoint(room->cottonWound(2));
    const engine::Vec2 both{(one.x + two.x) / 2, (one.y + two.y) / 2};
    down(buttonOf(kCotton));
    moveAlong({buttonOf(kCotton), both});
    // These two guard the test: if the pad no longer met both wounds, the unchanged second wound
    // would prove nothing.
    ASSERT_TRUE(boxesMeet(room->toolHeld(kCotton), room->cottonWound(1)));
    ASSERT_TRUE(boxesMeet(room->toolHeld(kCotton), room->cottonWound(2)));
    // Read after the pad has arrived, since the way there may already have rubbed. From here ten
    // strokes at 5 each must take exactly 50 from the first wound.
    const int firstBefore = room->cottonOpacity(1), secondBefore = room->cottonOpacity(2);
    rub(both, 10);
    EXPECT_EQ(room->cottonOpacity(1), firstBefore - 10 * 5);
    EXPECT_EQ(room->cottonOpacity(2), secondBefore);
    EXPECT_GE(effectCount("Cotton.m4a"), 1);
    harness().events().clear();
    up(both);
    // Without this the loop below would pass on an empty list, even if the lift had stopped
    // nothing.
    ASSERT_FALSE(audio().empty());
    for (const std::string& line : audio()) EXPECT_EQ(line.rfind("audio\tstop\t", 0), 0u) << line;

    // Rubbing again starts the loop afresh.
    down(buttonOf(kCotton));
    moveAlong({buttonOf(kCotton), both});
    move(plus(both, 1, 0));
    // The events were cleared before the lift, so a Cotton.m4a counted here comes from the second
    // rub.
    EXPECT_GE(effectCount("Cotton.m4a"), 1);
    up(both);
}

TEST_F(HospitalTest, BandagesGoOneATapAndABandagedWoundTakesNoOther) {
    hosptialingry[kCotton] = 1;
    enterHospital(2);
    // Each bandage comes in from the left, below the other wounds.
    const auto fromTheLeft = [](engine::Vec2 to) {
        // For a wound at (400, 250) the path is (20, 30), (20, 250), (400, 250): up the left edge,
        // then across at the wound's own height.
        return std::vector<engine::Vec2>{{20, 30}, {20, to.y}, to};
    };
    for (int i = 1; i <= 2; ++i) drag(buttonOf(kBandage), fromTheLeft(windowPoint(room->bandageWound(i))));
    EXPECT_EQ(hosptialingry[kBandage], 0);
    EXPECT_EQ(effectCount("thank you.mp3"), 2);
    EXPECT_TRUE(onScreen(room->appliedBandage(1)));
    EXPECT_TRUE(onScreen(room->appliedBandage(2)));

    // Over the first wound's place again: nothing sticks; released, the bandage goes away.
    const engine::Vec2 bandaged = windowPoint(room->appliedBandage(1));
    drag(buttonOf(kBandage), fromTheLeft(bandaged));
    EXPECT_EQ(effectCount("thank you.mp3"), 2);
    EXPECT_FALSE(onScreen(room->toolHeld(kBandage)));

    drag(buttonOf(kBandage), fromTheLeft(windowPoint(room->bandageWound(3))));
    EXPECT_EQ(hosptialingry[kBandage], 1);
    // The count is of bandages taken, not of wounds covered: two that stuck, one wasted on the
    // bandaged wound and the last one make four.
    EXPECT_EQ(room->bandageCount(), 4);
    EXPECT_EQ(logCount("tag===4"), 1);
    EXPECT_EQ(harness().findAllByImage("hospitalBandage-Use-1.png").size(), 3u + 3u);
}

}  // namespace
}  // namespace quillamore::testing
