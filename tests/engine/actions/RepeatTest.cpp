/*
 * Checks that Repeat runs its inner action a set number of times and then ends, and that
 * RepeatForever restarts it on time without ending. A callback at the end of a sequence counts
 * finished periods in the fixture's counter, while the tween tests read position, rotation or
 * scale from the node. Several scenarios run both in single frames and in steps longer than a
 * period, since one step may cross several restarts and its leftover time must go to the next
 * period.
 */
#include "ActionTestSupport.h"

#include <engine/actions/CallFunc.h>
#include <engine/actions/DelayTime.h>
#include <engine/actions/MoveActions.h>
#include <engine/actions/Repeat.h>
#include <engine/actions/RotateActions.h>
#include <engine/actions/ScaleActions.h>
#include <engine/actions/Sequence.h>

namespace actions_test {
namespace {

class RepeatTest : public ActionTest {
protected:
    // Each call makes a separate callback action. It captures the fixture, so it may only run
    // while the test object lives.
    CallFunc* count() {
        return CallFunc::create([this] { ++calls; });
    }

    int calls = 0;
};

struct RepeatCase {
    const char* name;
    // Only 0 is told apart; any other value takes the frame-by-frame branch.
    int framesPerStep;  // 0: the whole repeat in one step of 10 s
};

class RepeatCounts : public RepeatTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatCounts, RunsTheActionExactlyTimesTimesRestartingItEachTime) {
    node_->runAction(Repeat::create(Sequence::create(MoveBy::create(0.25f, {10, 0}), count(), nullptr), 4));
    if (GetParam().framesPerStep == 0) {
        // The whole repeat lasts 1 s, so this one step must finish all four rounds, callbacks
        // included, and ignore the other 9 s.
        frames(1, 10);
    } else {
        for (int period = 1; period <= 4; ++period) {
            // 0.25 s is 15 frames. Stopping one frame short shows the callback does not fire
            // early; the next frame ends the period and fires it.
            frames(15 - 1);
            EXPECT_EQ(calls, period - 1);
            frames(1);
            EXPECT_EQ(calls, period);
            EXPECT_NEAR(node_->getPositionX(), 10 * period, 1e-3);
        }
    }
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node_->getPositionX(), 40);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    // A further second shows that the finished repeat does not fire again.
    frames(60);
    EXPECT_EQ(calls, 4);
}

INSTANTIATE_TEST_SUITE_P(Steps, RepeatCounts,
                         ::testing::Values(RepeatCase{"FrameByFrame", 1}, RepeatCase{"OneHugeStep", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RepeatTest, RepeatedInstantFiresEveryTimeInItsOnlyStep) {
    // An instant takes no time, so all three rounds fit in the first step and the repeat ends with
    // it.
    node_->runAction(Repeat::create(count(), 3));
    frames(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, DurationIsTimesTheInnerDuration) {
    EXPECT_FLOAT_EQ(Repeat::create(DelayTime::create(0.4f), 5)->getDuration(), 2);
    // With no inner action there is nothing to repeat, and create gives null instead of a repeat.
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
}

TEST_F(RepeatTest, RepeatForeverFiresItsCallbackOncePerPeriodAndNeverEnds) {
    node_->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), count(), nullptr)));
    frames(29);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    // 120 frames are 2 s, four more periods of 0.5 s on top of the one already counted.
    frames(120);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
}

TEST_F(RepeatTest, RepeatForeverBigStepCompletesEveryPeriodItCovers) {
    node_->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), count(), nullptr)));
    // 2.25 s holds four whole periods of 0.5 s and leaves 0.25 s. Counting one restart per step
    // would give 1 here.
    frames(1, 2.25f);
    EXPECT_EQ(calls, 4);
    frames(1, 0.25f);  // the quarter carried over plus this one end the fifth period
    EXPECT_EQ(calls, 5);
}

TEST_F(RepeatTest, RepeatForeverCarriesLeftoverTimeIntoTheNextPeriod) {
    node_->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    frames(90);
    EXPECT_NEAR(node_->getRotation(), 540, 1e-2);
    // 1.5 s have passed, half way through the second turn. The step spends 0.5 s ending that turn
    // and 0.25 s on the third, which adds 90 degrees; the angle is not wrapped at 360.
    frames(1, 0.75f);
    EXPECT_NEAR(node_->getRotation(), 360 * 2 + 90, 1e-2);
}

// A repeat of tweens alone: out 12 and grow to 2, back and shrink to 1, every 1.5 s.
struct TweenLoopCase {
    const char* name;
    std::vector<float> steps;  // seconds of each step
    // Expected position and scale once all steps are done.
    float x, scale;
};

class RepeatForeverOfTweens : public RepeatTest, public ::testing::WithParamInterface<TweenLoopCase> {};

TEST_P(RepeatForeverOfTweens, EachPartStartsWhereTheLastLeftTheNodeAndPeriodsCarryTheirLeftover) {
    node_->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.5f, {12, 0}), ScaleTo::create(0.25f, 2),
                         MoveBy::create(0.5f, {-12, 0}), ScaleTo::create(0.25f, 1), nullptr)));
    // Each entry is one update of that length, so a list may mix step sizes.
    for (float step : GetParam().steps) frames(1, step);
    EXPECT_NEAR(node_->getPositionX(), GetParam().x, 1e-3);
    EXPECT_NEAR(node_->getScale(), GetParam().scale, 1e-3);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
}

std::vector<float> frameSteps(int count) {
    return std::vector<float>(static_cast<std::size_t>(count), kFrame);
}

// Within a period the node moves out until 0.5 s, grows until 0.75, moves back until 1.25 and
// shrinks until 1.5. For 38 frames the growth has run 0.133 of 0.25 s, giving 1 + 0.533. Steps of
// 1.25 and 0.5 s reach 1.75 s, and 3.25 s is two periods plus 0.25; both end 0.25 s into the move,
// at x = 6.
INSTANTIATE_TEST_SUITE_P(Steps, RepeatForeverOfTweens,
                         ::testing::Values(TweenLoopCase{"QuarterIntoTheFirstMove", frameSteps(15), 6, 1},
                                           TweenLoopCase{"PartWayThroughTheGrowth",
                                                         frameSteps(30 + 8) /* 0.633 s */, 12, 1.5333f},
                                           TweenLoopCase{"WholePeriodFrameByFrame", frameSteps(90), 0, 1},
                                           TweenLoopCase{"LastPartHalfDone", {1.375f}, 0, 1.5f},
                                           TweenLoopCase{"StepAcrossTheRestart", {1.25f, 0.5f}, 6, 1},
                                           TweenLoopCase{"OneStepOverTwoPeriods", {3.25f}, 6, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A period of zero length never uses up a step's time, so restarting until the time is spent would
// not end; one run per frame is the rule.
TEST_F(RepeatTest, RepeatForeverOfAnInstantRunsItOncePerFrame) {
    node_->runAction(RepeatForever::create(Sequence::create(count(), nullptr)));
    frames(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(RepeatTest, ReversedRepeatUndoesIt) {
    auto* repeat = Repeat::create(MoveBy::create(0.25f, {10, 5}), 3);
    node_->runAction(Sequence::create(repeat, repeat->reverse(), nullptr));
    // Three rounds of 0.25 s are 45 frames and end at (30, 15); the reversed repeat takes as long
    // to bring both coordinates back to 0.
    frames(45);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-3);
    frames(45);
    EXPECT_NEAR(node_->getPositionX(), 0, 1e-3);
    EXPECT_NEAR(node_->getPositionY(), 0, 1e-3);
}

}  // namespace
}  // namespace actions_test
