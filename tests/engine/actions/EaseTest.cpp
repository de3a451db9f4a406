/*
 * Checks easing wrappers in two ways: by calling ease() directly as a function of time, and by
 * running the wrapped action on the fixture's node_ and reading where the node ends up. Time flows
 * from the frame step into the ease, which bends it and hands it to the inner action, so an
 * overshooting curve gives that inner action times below 0 or above 1. The tests for nesting, rate
 * eases and sequences follow such times through; those for bounce bounds, overshoot ranges and
 * reversal need no frames at all.
 */
#include "ActionTestSupport.h"

#include <engine/actions/EaseBack.h>
#include <engine/actions/EaseBounce.h>
#include <engine/actions/EaseCurves.h>
#include <engine/actions/EaseElastic.h>
#include <engine/actions/EaseExponential.h>
#include <engine/actions/EaseRate.h>
#include <engine/actions/MoveActions.h>
#include <engine/actions/Sequence.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace actions_test {
namespace {

// t has to lie strictly between 0 and 1 and fall on a whole frame at 60 per second, because the
// test compares the node after t * 60 frames with the same expected value; 0.25 gives 15 frames
// and 0.3 gives 18.
struct EaseCase {
    const char* name;
    std::function<ActionEase*(ActionInterval*)> wrap;
    float t;
    float expected;  // ease(t), worked out by hand from the curve's formula
};

class Eases : public ActionTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(Eases, MapEndsExactlyAndTheInteriorByTheirCurve) {
    const EaseCase& c = GetParam();
    ActionEase* ease = c.wrap(MoveBy::create(1, {100, 0}));
    EXPECT_EQ(ease->ease(0), 0);
    EXPECT_EQ(ease->ease(1), 1);
    EXPECT_NEAR(ease->ease(c.t), c.expected, 1e-5);
    EXPECT_FLOAT_EQ(ease->getDuration(), 1);

    // The same curve drives the wrapped action on a node, ending exactly at its end.
    node_->runAction(ease);
    frames(static_cast<int>(c.t * 60));
    EXPECT_NEAR(node_->getPositionX(), 100 * c.expected, 1e-3);
    frames(60 - static_cast<int>(c.t * 60));
    EXPECT_EQ(node_->getPositionX(), 100);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

// Several expected values follow from one another. Rate 2 squares 0.5 to 0.25 going in and takes
// the root of 0.25, 0.5, going out. In-out forms at 0.25 mostly give half of the in curve at 0.5:
// 0.25 / 2 = 0.125 for the rate, 31 / 1023 / 2 for the exponential, 0.234375 / 2 for the bounce;
// back in-out doesn't follow this. Out forms mirror the in forms: 1 - 0.234375 = 0.765625.
INSTANTIATE_TEST_SUITE_P(
    Curves, Eases,
    ::testing::Values(
        EaseCase{"In", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.5f, 0.25f},
        EaseCase{"Out", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.25f, 0.5f},
        EaseCase{"InOutFirstHalf", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.25f, 0.125f},
        EaseCase{"InOutSecondHalf", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.75f, 0.875f},
        EaseCase{"ExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.5f,
                 31.0f / 1023},
        EaseCase{"ExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.5f,
                 992.0f / 1023},
        EaseCase{"ExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.25f,
                 15.5f / 1023},
        EaseCase{"BackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, 0.5f, -0.0876975f},
        EaseCase{"BackOutOvershoots", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.5f,
                 1.0876975f},
        EaseCase{"BackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.25f, -0.0996818f},
        EaseCase{"ElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, 0.5f, -0.015625f},
        EaseCase{"ElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.5f, 1.015625f},
        EaseCase{"ElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 0.25f,
                 -0.0078125f},
        EaseCase{"ElasticOutOtherPeriod", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.4f); },
                 0.5f, 1.0f},  // sin(2 pi) = 0
        EaseCase{"ElasticBasePassesTimeThrough", [](ActionInterval* a) { return EaseElastic::create(a); },
                 0.3f, 0.3f},
        EaseCase{"BounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.5f, 0.765625f},
        EaseCase{"BounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.5f, 0.234375f},
        EaseCase{"BounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.25f,
                 0.1171875f},
        EaseCase{"BounceBasePassesTimeThrough", [](ActionInterval* a) { return EaseBounce::create(a); }, 0.3f,
                 0.3f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST_F(ActionTest, BounceCurvesStayWithinZeroAndOne) {
    Probe* probe = Probe::create(1);
    const ActionEase* eases[] = {EaseBounceIn::create(probe), EaseBounceOut::create(probe),
                                 EaseBounceInOut::create(probe)};
    for (const ActionEase* ease : eases) {
        // Steps densely and includes both ends, since a bounce curve is made of pieces and could
        // slip past a bound near a single join.
        for (int i = 0; i <= 10000; ++i) {
            const float v = ease->ease(i / 10000.0f);
            ASSERT_GE(v, 0) << i;
            ASSERT_LE(v, 1) << i;
        }
    }
}

TEST_F(ActionTest, BackAndElasticCurvesLeaveTheRangeBetweenTheEnds) {
    Probe* probe = Probe::create(1);
    auto extremes = [](const ActionEase* ease) {
        // Starting from the end values 0 and 1 means a curve that stays in range returns exactly
        // (0, 1), so a limit such as -0.05 can be met only by a real excursion.
        float low = 0, high = 1;
        for (int i = 1; i < 1000; ++i) {
            low = std::min(low, ease->ease(i / 1000.0f));
            high = std::max(high, ease->ease(i / 1000.0f));
        }
        return std::pair(low, high);
    };
    EXPECT_LT(extremes(EaseBackIn::create(probe)).first, -0.05f);
    EXPECT_GT(extremes(EaseBackOut::create(probe)).second, 1.05f);
    const auto backInOut = extremes(EaseBackInOut::create(probe));
    EXPECT_LT(backInOut.first, -0.05f);
    EXPECT_GT(backInOut.second, 1.05f);
    EXPECT_GT(extremes(EaseElasticOut::create(probe)).second, 1.1f);
}

TEST_F(ActionTest, EasePassesEndsThroughUnchangedToTheInnerAction) {
    // Holds a reference of its own, so the recorded values can still be read after the ease has
    // finished and the node has let go of it.
    RefPtr<Probe> probe(Probe::create(1));
    node_->runAction(EaseBackOut::create(probe.get()));
    frames(60);
    ASSERT_EQ(probe->values.size(), 60u);
    EXPECT_EQ(probe->values.back(), 1);
    EXPECT_GT(*std::max_element(probe->values.begin(), probe->values.end()), 1);
}

// The move used for buttons sliding in: a back-out ease inside an exponential-out ease.
TEST_F(ActionTest, NestedEasesOvershootAndSettleExactlyOnTheTarget) {
    node_->setPosition(500, 400);
    // The exponential curve is applied first and its result is the time for the back curve, which
    // then drives the move. x falls from 500 to 100, so overshooting shows up as a value below
    // 100.
    node_->runAction(EaseExponentialOut::create(EaseBackOut::create(MoveTo::create(2, {100, 400}))));
    float lowest = 500;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        lowest = std::min(lowest, node_->getPositionX());
    }
    EXPECT_LT(lowest, 100);
    EXPECT_EQ(node_->getPosition(), Vec2(100, 400));
}

TEST_F(ActionTest, RateEasesInsideAnOvershootingEaseStayFinite) {
    // Back-in hands its inner action times below 0 first; a fractional power of those must not be NaN.
    node_->setPosition(0, 0);
    node_->runAction(EaseBackIn::create(EaseIn::create(MoveTo::create(1, {100, 0}), 2.5f)));
    float lowest = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        ASSERT_TRUE(std::isfinite(node_->getPositionX())) << "frame " << i;
        lowest = std::min(lowest, node_->getPositionX());
    }
    // Going below 0 shows that negative times really move the node backwards and aren't just held
    // at 0.
    EXPECT_LT(lowest, 0);
    EXPECT_EQ(node_->getPosition(), Vec2(100, 0));
}

// The last part of a sequence stays open, so an overshooting ease carries it past its end and back.
TEST_F(ActionTest, EaseOverASequenceOvershootsItsLastPart) {
    node_->runAction(EaseBackOut::create(
        Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {0, 10}), nullptr)));
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        highest = std::max(highest, node_->getPositionY());
    }
    // At half time the back curve gives about 1.0877. The second move covers 0.5 to 1, so its own
    // time is (1.0877 - 0.5) / 0.5 = 1.175 and y is about 11.75, well over this limit.
    EXPECT_GT(highest, 10.5f);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 10));
}

TEST_F(ActionTest, ReversedEasesUseTheMirroredCurve) {
    Probe* probe = Probe::create(1);
    struct Pair {
        ActionEase* ease;
        // The bare in-curve, used as the reference; the elastic one takes a period as well, so a
        // lambda without captures fixes it to fit this pointer type.
        float (*in)(float);
    };
    const Pair pairs[] = {
        {EaseExponentialIn::create(probe), ease::exponentialIn},
        {EaseBackIn::create(probe), ease::backIn},
        {EaseElasticIn::create(probe), [](float t) { return ease::elasticIn(t, ease::kElasticPeriod); }},
        {EaseBounceIn::create(probe), ease::bounceIn},
    };
    for (const Pair& pair : pairs) {
        ActionEase* reversed = pair.ease->reverse();
        ASSERT_NE(reversed, nullptr);
        for (float t : {0.1f, 0.37f, 0.5f, 0.8f}) {
            // For back-in at 0.5 this expects 1 - (-0.0876975) = 1.0876975, the value listed above
            // for back-out.
            EXPECT_NEAR(reversed->ease(t), 1 - pair.in(1 - t), 1e-5) << t;  // played backwards
            EXPECT_NEAR(reversed->reverse()->ease(t), pair.in(t), 1e-6) << t;
        }
    }
    EXPECT_EQ(EaseIn::create(MoveTo::create(1, {0, 0}), 2)->reverse(), nullptr);  // MoveTo has no reverse
}

}  // namespace
}  // namespace actions_test
