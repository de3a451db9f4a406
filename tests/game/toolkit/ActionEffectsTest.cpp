/*
 * Runs the numbered entry effects on a node in a live scene and samples its position and scale at
 * chosen frames. Every effect starts with a delay, so the tests step past 6 frames before they
 * expect movement. Effects 0 to 10 are valid; other numbers give null and a log line.
 */
#include "ToolkitTestSupport.h"
#include "toolkit/AISActionEffects.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// A node at (100, 200) with scale 2; the window is 320 x 480. Duration 0.3 s (18 frames) after a
// delay of 0.1 s (6 frames).
class ActionEffectsTest : public toolkit_testing::RunningSceneTest {
protected:
    engine::Node* addNode() {
        engine::Node* node = addRunningNode();
        node->setPosition(100, 200);
        // A scale other than 1 shows whether an effect works relative to the node's own scale: one
        // that ended at a fixed 1 would fail the checks.
        node->setScale(2);
        return node;
    }
    static constexpr float kDuration = 0.3f, kDelay = 0.1f;
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST_F(ActionEffectsTest, EachEffectStartsAndEndsWhereItShould) {
    struct Case {
        int effect;
        Vec2 start;  // right after the call, through the delay
        Vec2 end;
    };
    // Slides cover one whole window side: 200 + 480 = 680 and 200 - 480 = -280 in y, 100 - 320 =
    // -220 and 100 + 320 = 420 in x. Effects 0 to 3 jump to the far point at once and come in, 4
    // to 7 go out, and 8 to 10 finish where they began.
    const Case cases[] = {
        {0, {100, 680}, {100, 200}},  {1, {100, -280}, {100, 200}}, {2, {-220, 200}, {100, 200}},
        {3, {420, 200}, {100, 200}},  {4, {100, 200}, {100, 680}},  {5, {100, 200}, {100, -280}},
        {6, {100, 200}, {-220, 200}}, {7, {100, 200}, {420, 200}},  {8, {100, 200}, {100, 200}},
        {9, {100, 200}, {100, 200}},  {10, {100, 200}, {100, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        engine::Node* node = addNode();
        ASSERT_NE(AISActionEffects::AISEntryAction(node, kDuration, kDelay, c.effect), nullptr);
        expectNear(node->getPosition(), c.start);
        harness_.step(6);
        expectNear(node->getPosition(), c.start);  // nothing moves during the delay
        harness_.step(30);                         // past the longest effect (the 0.48 s shake)
        expectNear(node->getPosition(), c.end);
        EXPECT_NEAR(node->getScaleX(), 2, 1e-4);
        EXPECT_NEAR(node->getScaleY(), 2, 1e-4);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionEffectsTest, PulseAndSquashPassThroughTheirShapes) {
    engine::Node* pulse = addNode();
    engine::Node* squash = addNode();
    AISActionEffects::AISEntryAction(pulse, kDuration, kDelay, AISActionEffects::kPulse);
    AISActionEffects::AISEntryAction(squash, kDuration, kDelay, AISActionEffects::kSquash);

    // The smallest scale is 0.8 of the node's own, so 2 becomes 1.6. The checks fall 6, 9 and 12
    // frames into the 18-frame effect.
    harness_.step(6 + 6);  // a third of the duration: squeezed in x
    EXPECT_NEAR(squash->getScaleX(), 1.6f, 1e-4);
    EXPECT_NEAR(squash->getScaleY(), 2, 1e-4);
    harness_.step(3);  // half of it: the pulse at its smallest
    EXPECT_NEAR(pulse->getScaleX(), 1.6f, 1e-4);
    EXPECT_NEAR(pulse->getScaleY(), 1.6f, 1e-4);
    harness_.step(3);  // two thirds: squeezed in y
    EXPECT_NEAR(squash->getScaleX(), 2, 1e-4);
    EXPECT_NEAR(squash->getScaleY(), 1.6f, 1e-4);
}

TEST_F(ActionEffectsTest, ShakeGoesSideToSideForSixteenStepsOfThreeHundredths) {
    engine::Node* shake = addNode();
    AISActionEffects::AISEntryAction(shake, kDuration, kDelay, AISActionEffects::kShake);
    harness_.step(6);
    // Both extremes begin at the resting x, so the later bounds demand a swing of more than 5 to
    // each side and allow at most 10.
    float least = 100, most = 100;
    for (int frame = 0; frame < 27; ++frame) {  // 0.45 s
        harness_.step();
        least = std::min(least, shake->getPositionX());
        most = std::max(most, shake->getPositionX());
        EXPECT_FLOAT_EQ(shake->getPositionY(), 200);
    }
    EXPECT_GT(most, 105);
    EXPECT_LE(most, 110 + 1e-3);
    EXPECT_LT(least, 95);
    EXPECT_GE(least, 90 - 1e-3);
    EXPECT_EQ(shake->numberOfRunningActions(), 1u);
    // 16 steps of 0.03 s make 0.48 s, or 28.8 frames. The action is therefore still there after 27
    // frames and gone after 30; the duration of 0.3 s passed in plays no part.
    harness_.step(3);  // 0.5 s: the 0.48 s are over
    EXPECT_EQ(shake->numberOfRunningActions(), 0u);
}

TEST_F(ActionEffectsTest, UnknownEffectRunsNothingAndSaysSo) {
    engine::Node* node = addNode();
    // 11 and -1 sit just outside the two ends of the valid range.
    EXPECT_EQ(AISActionEffects::AISEntryAction(node, kDuration, kDelay, 11), nullptr);
    EXPECT_EQ(AISActionEffects::AISEntryAction(node, kDuration, kDelay, -1), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(harness_.events().lines("log"),
              (std::vector<std::string>{"log\tAISActionEffects: unknown effect 11",
                                        "log\tAISActionEffects: unknown effect -1"}));
}

}  // namespace
