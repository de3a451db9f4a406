/*
 * Runs single interval actions on a node and compares the node's whole state with hand-made
 * snapshots. Each table row gives a start state, a factory for the action and the states expected
 * halfway and at the end; the shared test applies the start, runs the action, steps frames and
 * reads the state back. Halfway values are compared with tolerances, end values exactly, so an
 * action has to land on its target and not merely close to it. The tests after the table cover
 * what it doesn't show: turning direction, hop shape, rounding in the time sum and cloning in
 * mid-run.
 */
#include "ActionTestSupport.h"
#include "CaseName.h"

#include <engine/actions/DelayTime.h>
#include <engine/actions/FadeActions.h>
#include <engine/actions/JumpActions.h>
#include <engine/actions/MoveActions.h>
#include <engine/actions/RotateActions.h>
#include <engine/actions/ScaleActions.h>

#include <cmath>
#include <functional>
#include <ostream>

namespace actions_test {
namespace {

// Snapshot of the node properties that these actions can change. Comparing all of them at once
// also catches an action that touches a property it should leave alone. Opacity is an int here, so
// it prints as a number and not as a character.
struct State {
    Vec2 position;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    int opacity = 255;

    bool operator==(const State&) const = default;
};

// GoogleTest finds this operator through State's namespace and uses it for failure messages;
// without it a mismatch would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const State& s) {
    return out << "pos (" << s.position.x << ", " << s.position.y << ") scale (" << s.scaleX << ", "
               << s.scaleY << ") rot " << s.rotation << " opacity " << s.opacity;
}

State stateOf(const Node* node) {
    return {node->getPosition(), node->getScaleX(), node->getScaleY(), node->getRotation(),
            node->getOpacity()};
}

void apply(Node* node, const State& s) {
    node->setPosition(s.position);
    node->setScale(s.scaleX, s.scaleY);
    node->setRotation(s.rotation);
    node->setOpacity(static_cast<std::uint8_t>(s.opacity));
}

void expectNear(const State& actual, const State& expected) {
    EXPECT_NEAR(actual.position.x, expected.position.x, 1e-3) << actual;
    EXPECT_NEAR(actual.position.y, expected.position.y, 1e-3) << actual;
    EXPECT_NEAR(actual.scaleX, expected.scaleX, 1e-5) << actual;
    EXPECT_NEAR(actual.scaleY, expected.scaleY, 1e-5) << actual;
    EXPECT_NEAR(actual.rotation, expected.rotation, 1e-3) << actual;
    // One step of slack, because a fade can stand between two whole values halfway: from 255 to 0
    // it is at 127.5, which may be stored as 127 or 128.
    EXPECT_NEAR(actual.opacity, expected.opacity, 1) << actual;
}

// One row of the table. halfway is read after frames / 2 frames, so an action of more than one
// frame needs an even count for that to be its midpoint; with a single frame halfway isn't looked
// at.
struct IntervalCase {
    const char* name;
    std::function<Action*()> make;
    int frames;  // frames of 1/60 s the action lasts
    State start;
    State halfway;  // after frames / 2
    State end;
};

// Every field differs from State's defaults and the two scales differ from each other, so a
// property reset by mistake or an axis that copies the other one shows up.
const State kStart{{10, 20}, 1.5f, 3, 30, 200};

// Works on its own copy, so kStart stays as it is and a row names only the properties its action
// changes: setting rotation to -15 keeps position (10, 20), scale (1.5, 3) and opacity 200.
State with(State s, const std::function<void(State&)>& change) {
    change(s);
    return s;
}

class IntervalFamilies : public ActionTest, public ::testing::WithParamInterface<IntervalCase> {};

// Every family: not done one frame early, exact end state on the last frame, right value halfway
// (which also shows the first frame's dt is not skipped).
TEST_P(IntervalFamilies, ReachExactEndStateAfterExactlyItsFrames) {
    const IntervalCase& c = GetParam();
    apply(node_, c.start);
    node_->runAction(c.make());

    frames(c.frames / 2);
    if (c.frames > 1) expectNear(stateOf(node_), c.halfway);
    // Stops one frame short of the end: 60 splits into 30 + 29 + 1 and 30 into 15 + 14 + 1. A
    // one-frame action gets 0 + 0 + 1, so the checks before its last frame are skipped.
    frames(c.frames - c.frames / 2 - 1);
    if (c.frames > 1) {
        EXPECT_EQ(node_->numberOfRunningActions(), 1u) << "done a frame early";
        // Pauses have equal start and end states, so being unfinished can't be seen in the node;
        // only the count of running actions tells.
        if (!(c.start == c.end)) {
            EXPECT_NE(stateOf(node_), c.end);
        }
    }
    frames(1);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    EXPECT_EQ(stateOf(node_), c.end);
}

// Apart from the jumps, halfway values are the mean of start and end. RotateBy goes from 30 by -90
// to -60 and passes -15; RotateTo passes (30 + 130.5) / 2 = 80.25. FadeTo runs from the node's 200
// to 100 and passes 150, while FadeIn and FadeOut ignore the 200 and run over the full range, so
// both pass 127.5, for which 128 is listed.
INSTANTIATE_TEST_SUITE_P(Actions, IntervalFamilies,
                         ::testing::
                             Values(
                                 IntervalCase{"MoveTo",
                                              [] {
                                                  // Targets with fractions that a float can't hold
                                                  // exactly: adding the scaled distance to the start
                                                  // might miss them by a rounding error, which the
                                                  // exact end check would reject.
                                                  return MoveTo::create(1, {100.3f, -50.7f});
                                              },
                                              60, kStart,
                                              with(kStart,
                                                   [](State& s) {
                                                       s.position = {55.15f, -15.35f};
                                                   }),
                                              with(kStart,
                                                   [](State& s) {
                                                       s.position = {100.3f, -50.7f};
                                                   })},
                                 IntervalCase{"MoveBy",
                                              [] {
                                                  return MoveBy::create(0.5f, {30, 40});
                                              },
                                              30, kStart,
                                              with(kStart,
                                                   [](State& s) {
                                                       s.position = {25, 40};
                                                   }),
                                              with(kStart,
                                                   [](State& s) {
                                                       s.position = {40, 60};
                                                   })},
                                 IntervalCase{"MoveToZeroDuration",
                                              [] {
                                                  // Even with no duration the action takes one frame
                                                  // to land, and that frame must apply the full move.
                                                  // The halfway state is only a filler here.
                                                  return MoveTo::create(0, {7, 8});
                                              },
                                              1, kStart, kStart,
                                              with(kStart,
                                                   [](State& s) {
                                                       s.position = {7, 8};
                                                   })},
                                 IntervalCase{"ScaleToUniform", [] { return ScaleTo::create(1, 2); }, 60,
                                              kStart,
                                              with(kStart,
                                                   [](State& s) {
                                                       s.scaleX = 1.75f;
                                                       s.scaleY = 2.5f;
                                                   }),
                                              with(kStart, [](State& s) { s.scaleX = s.scaleY = 2; })},
                                 IntervalCase{"ScaleToPerAxis", [] { return ScaleTo::create(1, 2, 0.5f); },
                                              60, kStart,
                                              with(kStart,
                                                   [](State& s) {
                                                       // The axes meet at 1.75 by chance: x is going from
                                                       // 1.5 to 2 and y from 3 to 0.5.
                                                       s.scaleX = 1.75f;
                                                       s.scaleY = 1.75f;
                                                   }),
                                              with(kStart,
                                                   [](State& s) {
                                                       s.scaleX = 2;
                                                       s.scaleY = 0.5f;
                                                   })},
                                 IntervalCase{"ScaleByUniformReadsEachAxis",
                                              [] { return ScaleBy::create(1, 2); }, 60, kStart,
                                              with(kStart,
                                                   [](State& s) {
                                                       // The factor applies to each axis's own scale: 1.5
                                                       // grows by 1.5 and 3 grows by 3, half of which is
                                                       // done here. Taking x's scale for y as well would
                                                       // end at 3 there instead of 6.
                                                       s.scaleX = 2.25f;
                                                       s.scaleY = 4.5f;
                                                   }),
                                              with(kStart,
                                                   [](State& s) {
                                                       s.scaleX = 3;
                                                       s.scaleY = 6;
                                                   })},
                                 IntervalCase{"ScaleByPerAxis", [] { return ScaleBy::create(1, 2, 0.5f); },
                                              60, kStart,
                                              with(kStart,
                                                   [](State& s) {
                                                       s.scaleX = 2.25f;
                                                       s.scaleY = 2.25f;
                                                   }),
                                              with(kStart,
                                                   [](State& s) {
                                                       s.scaleX = 3;
                                                       s.scaleY = 1.5f;
                                                   })},
                                 IntervalCase{"RotateBy", [] { return RotateBy::create(1, -90); }, 60, kStart,
                                              with(kStart, [](State& s) { s.rotation = -15; }),
                                              with(kStart, [](State& s) { s.rotation = -60; })},
                                 IntervalCase{"RotateTo", [] { return RotateTo::create(1, 130.5f); }, 60,
                                              kStart, with(kStart, [](State& s) { s.rotation = 80.25f; }),
                                              with(kStart, [](State& s) { s.rotation = 130.5f; })},
                                 // Halfway through three hops is the top of the second one.
                                 IntervalCase{
                                     "JumpTo",
                                     [] {
                                         return JumpTo::create(1, {200.5f, 10.25f}, 50, 3);
                                     },
                                     60, kStart,
                                     with(kStart,
                                          [](State& s) {
                                              // Three hops at half time are 1.5 hops, the middle
                                              // of the second, so the full height of 50 lies on
                                              // top of the straight path's y of (20 + 10.25) / 2 =
                                              // 15.125.
                                              s.position = {105.25f, 15.125f + 50};
                                          }),
                                     with(kStart,
                                          [](State& s) {
                                              s.position = {200.5f, 10.25f};
                                          })},
                                 // Halfway through two hops is the ground between them.
                                 IntervalCase{"JumpBy", [] { return JumpBy::create(1, {100, 0}, 50, 2); }, 60,
                                              kStart,
                                              with(kStart,
                                                   [](State& s) {
                                                       // Two hops at half time are exactly one finished
                                                       // hop, so no height is added and only half of the
                                                       // 100 across shows: 10 + 50 = 60.
                                                       s.position = {60, 20};
                                                   }),
                                              with(kStart,
                                                   [](State& s) {
                                                       s.position = {110, 20};
                                                   })},
                                 IntervalCase{"FadeTo", [] { return FadeTo::create(1, 100); }, 60, kStart,
                                              with(kStart, [](State& s) { s.opacity = 150; }),
                                              with(kStart, [](State& s) { s.opacity = 100; })},
                                 IntervalCase{"FadeInStartsFromZero", [] { return FadeIn::create(1); }, 60,
                                              kStart, with(kStart, [](State& s) { s.opacity = 128; }),
                                              with(kStart, [](State& s) { s.opacity = 255; })},
                                 IntervalCase{"FadeOutStartsFromFull", [] { return FadeOut::create(1); }, 60,
                                              kStart, with(kStart, [](State& s) { s.opacity = 128; }),
                                              with(kStart, [](State& s) { s.opacity = 0; })},
                                 IntervalCase{"DelayTimeChangesNothing", [] { return DelayTime::create(2); },
                                              120, kStart, kStart, kStart},
                                 IntervalCase{"ActionIntervalIsAPause",
                                              [] { return ActionInterval::create(0.5f); }, 30, kStart, kStart,
                                              kStart}),
                         [](const ::testing::TestParamInfo<IntervalCase>& info) {
                             return std::string(info.param.name);
                         });

struct RotateToCase {
    float start, target, halfway;
};

class RotateToPlainDifference : public ActionTest, public ::testing::WithParamInterface<RotateToCase> {};

// The turn is target - start as given: no folding into the shortest way round.
TEST_P(RotateToPlainDifference, TurnsByTargetMinusStart) {
    const RotateToCase& c = GetParam();
    node_->setRotation(c.start);
    node_->runAction(RotateTo::create(1, c.target));
    frames(30);
    // From 350 to 10 the turn is -340, so half of it leads to 350 - 170 = 180; the short way of
    // +20 would be at 360 here.
    EXPECT_NEAR(node_->getRotation(), c.halfway, 1e-3);
    frames(30);
    // The angle isn't wrapped into one turn: 90 to 450 has to end at 450, not at 90.
    EXPECT_EQ(node_->getRotation(), c.target);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Angles, RotateToPlainDifference,
                         ::testing::Values(RotateToCase{0, 360, 180},    // a full turn
                                           RotateToCase{360, 360, 360},  // no turn at all
                                           RotateToCase{90, 450, 270},   // a full turn from 90
                                           RotateToCase{350, 10, 180}),  // the long way back
                         test_support::namedBy([](const RotateToCase& c) {
                             return "from " + std::to_string(int(c.start)) + " to " +
                                    std::to_string(int(c.target));
                         }));

TEST_F(ActionTest, JumpHopsPeakAtHeightAndLandBetweenHops) {
    node_->setPosition(0, 5);
    // Jumping with no distance leaves only the hop height, so y can be checked against the start
    // height of 5 alone.
    node_->runAction(JumpBy::create(1, {0, 0}, 40, 2));
    const float expected[] = {40, 0, 40};  // at 1/4, 1/2, 3/4 of the time
    for (float y : expected) {
        frames(15);
        EXPECT_NEAR(node_->getPositionY(), 5 + y, 1e-3);
    }
    frames(15);
    EXPECT_EQ(node_->getPosition(), Vec2(0, 5));
}

TEST_F(ActionTest, FrameCountIsExactWhenRoundedDtsFallJustShort) {
    // 3 x 0.1f is below 0.3f even in double; the third frame must still end the action.
    node_->runAction(MoveBy::create(0.3f, {30, 0}));
    frames(2, 0.1f);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    // If the end were decided by a bare elapsed >= duration, this frame would reach 0.30000000447
    // against 0.30000001192 and a fourth would be needed.
    frames(1, 0.1f);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    EXPECT_EQ(node_->getPositionX(), 30);
}

TEST_F(ActionTest, CloneIsAFreshCopyThatRunsIndependently) {
    Node* other = addSibling();
    node_->setPosition(0, 0);
    other->setPosition(100, 100);
    auto* move = MoveBy::create(1, {10, 0});
    node_->runAction(move);
    frames(30);
    // The original is half done at this point. The clone must take over the 1 second and the (10,
    // 0), but not the elapsed time or the start position, and so begins at (100, 100).
    other->runAction(move->clone());
    frames(30);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 0));
    EXPECT_NEAR(other->getPositionX(), 105, 1e-3);
    frames(30);
    EXPECT_EQ(other->getPosition(), Vec2(110, 100));
}

}  // namespace
}  // namespace actions_test
