#include "ToolkitTestSupport.h"
#include "toolkit/AISActionInterval.h"
#include "toolkit/AISCallFunc.h"
#include "toolkit/AISEaseBackOut.h"
#include "toolkit/AISHide.h"
#include "toolkit/AISJumpTo.h"
#include "toolkit/AISMoveTo.h"
#include "toolkit/AISRepeat.h"
#include "toolkit/AISRotateBy.h"
#include "toolkit/AISRotateTo.h"
#include "toolkit/AISScaleTo.h"
#include "toolkit/AISSequence.h"

#include <engine/base/Ref.h>

#include <algorithm>
#include <functional>

namespace {

using toolkit_testing::CallProbe;

struct NodeState {
    float x, y, scaleX, scaleY, rotation;
};

NodeState stateOf(const engine::Node* node) {
    return {node->getPositionX(), node->getPositionY(), node->getScaleX(), node->getScaleY(),
            node->getRotation()};
}

void expectState(const NodeState& actual, const NodeState& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.scaleX, expected.scaleX, 1e-4);
    EXPECT_NEAR(actual.scaleY, expected.scaleY, 1e-4);
    EXPECT_NEAR(actual.rotation, expected.rotation, 1e-3);
}

constexpr NodeState kStart{10, 20, 1, 1, 90};

struct WrapperCase {
    const char* name;
    std::function<engine::Action*()> make;
    int frames;  // the action's length in frames of 1/60 s
    NodeState end;
};

class ActionWrappersTest : public toolkit_testing::RunningSceneTest {
protected:
    engine::Node* startNode() {
        engine::Node* node = addRunningNode();
        node->setPosition(kStart.x, kStart.y);
        node->setRotation(kStart.rotation);
        return node;
    }
};

// Each wrapper must hand its arguments to the right engine action in the right order, and the
// action must last exactly the duration given.
TEST_F(ActionWrappersTest, EachWrapperReachesItsEndStateInItsDuration) {
    const WrapperCase cases[] = {
        {"rotate-to turns by, not to",
         [] { return AISRotateTo::applyRotate(1.0f, 360); },
         60,
         {10, 20, 1, 1, 450}},
        {"rotate-by", [] { return AISRotateBy::applyRotate(0.5f, -45); }, 30, {10, 20, 1, 1, 45}},
        {"move-to", [] { return AISMoveTo::applyMove(1.0f, 300, 400); }, 60, {300, 400, 1, 1, 90}},
        {"scale-to uniform", [] { return AISScaleTo::applyScale(0.5f, 2.5f); }, 30, {10, 20, 2.5f, 2.5f, 90}},
        {"scale-to per axis", [] { return AISScaleTo::applyScale(0.5f, 2, 3); }, 30, {10, 20, 2, 3, 90}},
        {"jump-to", [] { return AISJumpTo::applyJump(1.0f, 300, 50, 80, 3); }, 60, {300, 50, 1, 1, 90}},
        {"back-out ease keeps the inner end",
         [] { return AISEaseBackOut::applyAction(AISMoveTo::applyMove(0.5f, 300, 400)); },
         30,
         {300, 400, 1, 1, 90}},
        {"repeat",
         [] { return AISRepeat::applyRepeat(AISRotateBy::applyRotate(0.25f, 90), 3); },
         45,
         {10, 20, 1, 1, 360}},
        {"empty interval changes nothing", [] { return AISActionInterval::applyActionInterval(0.75f); }, 45,
         kStart},
    };
    for (const WrapperCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* node = startNode();
        node->runAction(c.make());
        harness_.step(c.frames - 1);
        EXPECT_EQ(node->numberOfRunningActions(), 1u) << "ended early";
        harness_.step();
        EXPECT_EQ(node->numberOfRunningActions(), 0u) << "did not end with its duration";
        expectState(stateOf(node), c.end);
    }
}

TEST_F(ActionWrappersTest, JumpHopsAtTheGivenHeight) {
    engine::Node* node = startNode();
    node->runAction(AISJumpTo::applyJump(1.0f, kStart.x, kStart.y, 80, 2));
    // Two hops in one second: the first peaks at a quarter of the way.
    harness_.step(15);
    EXPECT_NEAR(node->getPositionY(), kStart.y + 80, 1e-3);
    harness_.step(15);
    EXPECT_NEAR(node->getPositionY(), kStart.y, 1e-3);
}

TEST_F(ActionWrappersTest, BackOutOvershootsBeforeSettling) {
    engine::Node* node = startNode();
    node->runAction(AISEaseBackOut::applyAction(AISMoveTo::applyMove(0.5f, 300, 20)));
    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        harness_.step();
        farthest = std::max(farthest, node->getPositionX());
    }
    EXPECT_GT(farthest, 310.0f);
    EXPECT_NEAR(node->getPositionX(), 300, 1e-3);
}

TEST_F(ActionWrappersTest, SequenceOfOneActionRunsItAndEndsWithIt) {
    engine::MoveTo* move = AISMoveTo::applyMove(0.5f, 200, 20);
    engine::Sequence* sequence = AISSequence::applySequence(move, nullptr);
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(sequence->getActionCount(), 1u);
    EXPECT_EQ(sequence->getAction(0), move);
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.5f);

    engine::Node* node = startNode();
    node->runAction(sequence);
    harness_.step(15);
    EXPECT_NEAR(node->getPositionX(), 105, 1e-3);
    harness_.step(14);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    harness_.step();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionX(), 200, 1e-3);
}

TEST_F(ActionWrappersTest, SequenceStopsAtTheFirstNull) {
    engine::MoveTo* first = AISMoveTo::applyMove(0.5f, 1, 1);
    engine::ScaleTo* second = AISScaleTo::applyScale(0.25f, 2);
    engine::Sequence* sequence =
        AISSequence::applySequence(first, second, nullptr, AISRotateBy::applyRotate(1.0f, 10), nullptr);
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(sequence->getActionCount(), 2u);
    EXPECT_EQ(sequence->getAction(0), first);
    EXPECT_EQ(sequence->getAction(1), second);
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.75f);

    EXPECT_EQ(AISSequence::applySequence(nullptr), nullptr);
}

// The shape the scenes use most: wait, hide the node, then call back into the scene.
TEST_F(ActionWrappersTest, PauseHideAndCallBackRunInOrder) {
    engine::RefPtr<CallProbe> probe(engine::createAutoreleased<CallProbe>());
    engine::Node* node = startNode();
    node->runAction(AISSequence::applySequence(
        AISActionInterval::applyActionInterval(0.5f), AISHide::create(),
        AISCallFunc::create(probe.get(), callfunc_selector(CallProbe::ping)), nullptr));
    harness_.step(29);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(probe->pings, 0);
    harness_.step();
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(probe->pings, 1);
    harness_.step(60);
    EXPECT_EQ(probe->pings, 1);
}

}  // namespace
