// The bedroom's tool handling at its edges: taps and short drags, the spray's 0.2 s rule and its dots
// that never come back, the germ remover's top band, the close-ups keeping the panel out, and the
// settings popup keeping the room deaf.

#include "BedroomTestSupport.h"
#include "room/Markers.h"

#include <engine/scene/Layer.h>

#include <gtest/gtest.h>

namespace quillamore::testing {
namespace {

using namespace bedroom;

TEST_F(BedroomTest, ATapOnAToolShowsTheMarkersButNoInstructionAndNoVoice) {
    enterBedroom(1);
    const engine::Vec2 waiting = windowPoint(room->instructions().picture(kComb));
    down(buttonOf(kComb));
    // Over the cat's six hairs (body pixels).
    const engine::Vec2 catHairs[] = {{435, 460}, {340, 400}, {360, 330}, {480, 350}, {340, 230}, {480, 220}};
    for (int i = 1; i <= kHairCount; ++i) EXPECT_EQ(room->hairMarker(i)->getPosition(), catHairs[i - 1]) << i;
    up(buttonOf(kComb));
    for (int i = 1; i <= kHairCount; ++i)
        EXPECT_EQ(room->hairMarker(i)->getPosition(), engine::Vec2(10000, 10000));
    harness().advance(1.5f);
    EXPECT_EQ(windowPoint(room->instructions().picture(kComb)), waiting);
    EXPECT_EQ(effectCount("oh whats this.mp3"), 0);
    EXPECT_EQ(room->tool(), 0);
}

TEST_F(BedroomTest, TheVoiceCueComesOnlyAfterASecondOfDragging) {
    enterBedroom(1);
    const engine::Vec2 start = buttonOf(kComb);
    // Half a second of dragging away from the animal, then the finger lifts.
    down(start);
    for (int i = 0; i < 30; ++i) move({start.x, start.y - 0.1f * static_cast<float>(i)});
    up({start.x, start.y - 3});
    harness().advance(1.5f);
    EXPECT_EQ(effectCount("oh whats this.mp3"), 0);

    down(start);
    // 90 moves last one and a half seconds at the pace of the 30 above. The i % 30 keeps the
    // finger within 2.9 units of the start, so time alone, not distance, brings the cue.
    for (int i = 0; i < 90; ++i) move({start.x, start.y - 0.1f * static_cast<float>(i % 30)});
    up(start);
    harness().advance(1.5f);
    EXPECT_EQ(effectCount("oh whats this.mp3"), 1);
}

TEST_F(BedroomTest, ADoneTaskSaysNoVoiceCueAgain) {
    enterBedroom(2);
    combAllHairs();
    enterBedroom(2);
    // The first combing left its own sounds in the record; without this they would count against
    // the second visit.
    harness().events().clear();
    const engine::Vec2 start = buttonOf(kComb);
    down(start);
    // As long as the drag that earns the cue in an undone room, so the silence comes from the
    // finished state kept in badroomingry.
    for (int i = 0; i < 90; ++i) move({start.x + 0.1f * static_cast<float>(i % 30), start.y});
    up(start);
    EXPECT_EQ(effectCount("oh whats this.mp3"), 0);
    EXPECT_EQ(effectCount("comb.m4a"), 0);
}

TEST_F(BedroomTest, ASprayedDotLeavesSightAndIsSprayedOnce) {
    enterBedroom(4);
    // Back and forth over every dot: each one sprays once, however often the can passes it.
    std::vector<engine::Vec2> path{buttonOf(kSpray)};
    for (int i = 1; i <= kDotCount; ++i) {
        // The offset puts the finger where the spray, not the fingertip, meets the dot. Each dot
        // adds three points: on it, 3 units to the right, and back.
        const engine::Vec2 at = fingerFor(room->blackDot(i), 40, 60);
        path.push_back(at);
        path.push_back({at.x + 3, at.y});
        path.push_back(at);
    }
    down(path.front());
    moveAlong(path, 1);
    EXPECT_EQ(effectCount("Single Spray.mp3"), kDotCount);
    // Longer than the 0.2 s a sprayed dot stays, so even the last one has left by now.
    harness().advance(0.25f);
    for (int i = 1; i <= kDotCount; ++i) EXPECT_FALSE(onScreen(room->blackDot(i))) << "dot " << i;
    up(path.back());
}

TEST_F(BedroomTest, TheSprayCompletesOnTheFirstMoveAFifthOfASecondAfterTheLastDot) {
    enterBedroom(3);
    std::vector<engine::Vec2> path{buttonOf(kSpray)};
    for (int i = 1; i <= kDotCount; ++i) path.push_back(fingerFor(room->blackDot(i), 40, 60));
    down(path.front());
    moveAlong(path);
    up(path.back());
    // The finger lifted right after the last dot, and waiting alone must not finish the task:
    // completion is decided in a spray move, not by a timer.
    harness().advance(0.5f);
    EXPECT_EQ(badroomingry[kSpray], 0);

    down(buttonOf(kSpray));
    // The point need not be near a dot. All are sprayed already, so this first move of a new
    // pick-up completes the task.
    move({150, 150});
    EXPECT_EQ(badroomingry[kSpray], 1);
    EXPECT_EQ(effectCount("very nice.mp3"), 1);
    up({150, 150});
}

TEST_F(BedroomTest, TheGermRemoverStaysBelowTheTopBandWhileItsLaserFollows) {
    enterBedroom(1);
    const engine::Vec2 low{100, 300};
    down(buttonOf(kGermRemover));
    moveAlong({buttonOf(kGermRemover), low});
    const engine::Vec2 machineAt = room->toolHeld(kGermRemover)->getPosition();
    EXPECT_EQ(machineAt, low);
    // The same x as the low point, so only the height differs; 20 more than the scaled 750 puts
    // the finger inside the band.
    const engine::Vec2 high{100, 750 * sy() + 20};
    move(high);
    // The machine keeps its last accepted place, (100, 300), rather than sliding up to the band's
    // lower edge.
    EXPECT_EQ(room->toolHeld(kGermRemover)->getPosition(), machineAt);
    up(high);
}

TEST_F(BedroomTest, WhileACloseUpIsOpenThePanelIsDeadAndTheEyesStayStill) {
    enterBedroom(1);
    dropOnTarget(kToothbrush);
    ASSERT_EQ(room->teethCloseUpState(), 1);
    down(buttonOf(kComb));
    EXPECT_EQ(room->tool(), 0);
    // The body's image name stands for the eyes: if they followed the finger, the two moves below
    // would change it.
    const std::string frame = room->animal().body()->imageName();
    move({60, 300});
    move({60, 310});
    EXPECT_EQ(room->animal().body()->imageName(), frame);
    up({60, 310});

    // The close-up brush is the one tool that answers.
    down(windowPoint(room->brushInCloseUp()));
    EXPECT_EQ(room->tool(), kCloseUpBrush);
    move({200, 200});
    EXPECT_EQ(effectCount("Brush.mp3"), 1);
    up({200, 200});
    EXPECT_EQ(room->tool(), 0);
}

// The look at finished teeth or a finished ear: 3 s on screen, touches off for 3.1 s whatever was
// scheduled before (a dot sprayed just before the drop asks for touches back 0.5 s later), and the
// animal at rest afterwards, with no idle expression for the next 2 s.
TEST_F(BedroomTest, TheLookAtAFinishedCloseUpKeepsTheRoomDeafAndEndsWithTheAnimalAtRest) {
    for (int tool : {kToothbrush, kEarCleaner}) {
        SCOPED_TRACE(tool);
        resetRoomStates();
        badroomingry[tool] = 1;
        enterBedroom(3);
        down(buttonOf(kSpray));
        move(fingerFor(room->blackDot(5), 40, 60));
        up(fingerFor(room->blackDot(5), 40, 60));
        ASSERT_EQ(effectCount("Single Spray.mp3"), 1);
        // A quick drag: the finger reaches the target within a few frames.
        drag(buttonOf(tool), {windowPoint(tool == kToothbrush ? room->mouth() : room->ear())}, 40);
        ASSERT_EQ(tool == kToothbrush ? room->teethCloseUpState() : room->earCloseUpState(), 2);
        EXPECT_FALSE(room->isTouchEnabled());

        harness().advance(1.0f);
        EXPECT_FALSE(room->isTouchEnabled());
        down(buttonOf(kComb));
        EXPECT_EQ(room->tool(), 0);
        up(buttonOf(kComb));

        harness().advance(2.1f);  // 3.15 s after the drop
        EXPECT_TRUE(room->isTouchEnabled());
        EXPECT_EQ(room->animal().body()->imageName(), "char3_44.png");
        expectNextExpressionIn(1.95f);  // 2 s after the look's end
    }
}

TEST_F(BedroomTest, TheOpenSettingsPopupKeepsTheRoomDeafUntilItCloses) {
    enterBedroom(1);
    // One dot sprayed schedules the spray's settouch half a second later; the popup opens before.
    down(buttonOf(kSpray));
    move(fingerFor(room->blackDot(5), 40, 60));
    up(fingerFor(room->blackDot(5), 40, 60));
    ASSERT_EQ(effectCount("Single Spray.mp3"), 1);
    tapAt(frameButton(bedroom::kRoom.frame.settings));
    ASSERT_TRUE(room->roomFrame().isPopupOpen());
    // Runs past the moment the scheduled settouch fires; it must not switch touches back on under
    // the open popup.
    harness().advance(1.0f);
    EXPECT_FALSE(room->isTouchEnabled());
    tapAt({160, 240 - 70});  // the popup's close button
    EXPECT_FALSE(room->roomFrame().isPopupOpen());
    // The spray's settouch is already spent, so closing the popup has to restore touches itself.
    EXPECT_TRUE(room->isTouchEnabled());
}

TEST_F(BedroomTest, ASecondFingerIsIgnoredAndACancelledTouchPutsTheToolBack) {
    enterBedroom(1);
    down(buttonOf(kComb));
    move({150, 150});
    // The last argument is the finger's index. These harness calls take design coordinates, so the
    // window points go through design() first.
    harness().touchDown(design({250, 300}).x, design({250, 300}).y, 1);
    harness().touchMove(design({260, 300}).x, design({260, 300}).y, 1);
    harness().touchUp(design({260, 300}).x, design({260, 300}).y, 1);
    harness().step();
    EXPECT_EQ(room->tool(), kComb);
    EXPECT_EQ(room->toolHeld(kComb)->getPosition(), engine::Vec2(150, 150));

    // No lift follows a cancel, so the cancel itself must clear the tool, show its button again
    // and take the held comb off screen.
    cancel({150, 150});
    EXPECT_EQ(room->tool(), 0);
    EXPECT_TRUE(room->toolButton(kComb)->isVisible());
    EXPECT_FALSE(onScreen(room->toolHeld(kComb)));
}

TEST_F(BedroomTest, LeavingMidDragStopsTheLoopingSound) {
    enterBedroom(1);
    down(buttonOf(kComb));
    moveAlong({buttonOf(kComb), fingerFor(room->hair(1), 0, 0)});
    ASSERT_EQ(effectCount("comb.m4a"), 1);
    // A second finger on the frame's back-to-rooms button.
    const engine::Vec2 button = frameButton(bedroom::kRoom.frame.backToRooms);
    // The room ignores a second finger for its tools, but the frame's button still answers it
    // while the first finger holds the comb.
    down(button, 1);
    up(button, 1);
    harness().step();  // the rooms screen replaces the room at the next frame
    EXPECT_EQ(runningClass(), "levelscreen");
    const auto lines = audio();
    // rfind with position 0 tests for a prefix, so whatever follows the last tab does not matter.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.rfind("audio\tstop\t", 0) == 0; }),
              lines.end());
}

}  // namespace
}  // namespace quillamore::testing

namespace quillamore::testing {
namespace {

TEST_F(BedroomTest, TheBackKeyAndTheHostsBackMessageMidDragLeaveNothingLooping) {
    enterBedroom(3);
    dropOnTarget(bedroom::kToothbrush);
    down(windowPoint(room->brushInCloseUp()));
    move({200, 200});
    ASSERT_EQ(effectCount("Brush.mp3"), 1);
    // The back key alone changes nothing here: the room stays and the brush is still held after
    // the next move.
    harness().backKey();
    move({205, 200});
    EXPECT_EQ(runningClass(), "badroomview");
    EXPECT_EQ(room->tool(), bedroom::kCloseUpBrush);

    sendHostBack();
    EXPECT_EQ(runningClass(), "levelscreen");
    // Leaving through the host's message is checked by an exact stopall line, not the single stop
    // looked for when the button is used.
    const auto lines = audio();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "audio\tstopall"), lines.end());
    // The finger lifts over a room that is gone.
    up({205, 200});
    // Gives anything still scheduled two seconds to run; none of it may change the screen.
    harness().advance(2);
    EXPECT_EQ(runningClass(), "levelscreen");
}

}  // namespace
}  // namespace quillamore::testing
