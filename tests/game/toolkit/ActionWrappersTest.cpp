/*
 * Checks that the toolkit's thin wrappers build the engine actions they stand for, by running them
 * on a node and comparing its state frame by frame. Most tests take a node from startNode, run an
 * action on it and step the harness in frames of 1/60 s, so 0.5 s is 30 steps. The lists of
 * actions passed to sequences, spawns and arrays end at the first null. Later tests cover the
 * call-back forms and what null arguments give.
 */
#include "ToolkitTestSupport.h"
#include "toolkit/AISAction.h"
#include "toolkit/AISActionInterval.h"
#include "toolkit/AISArray.h"
#include "toolkit/AISCallFunc.h"
#include "toolkit/AISCallFuncs.h"
#include "toolkit/AISDelayTime.h"
#include "toolkit/AISEaseBackOut.h"
#include "toolkit/AISEases.h"
#include "toolkit/AISFades.h"
#include "toolkit/AISHide.h"
#include "toolkit/AISJumpBy.h"
#include "toolkit/AISJumpTo.h"
#include "toolkit/AISMoveBy.h"
#include "toolkit/AISMoveTo.h"
#include "toolkit/AISRepeat.h"
#include "toolkit/AISRepeatForever.h"
#include "toolkit/AISRotateBy.h"
#include "toolkit/AISRotateTo.h"
#include "toolkit/AISScaleBy.h"
#include "toolkit/AISScaleTo.h"
#include "toolkit/AISSequence.h"
#include "toolkit/AISShow.h"
#include "toolkit/AISSpawn.h"
#include "toolkit/AISTimer.h"

#include <engine/base/Ref.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using toolkit_testing::CallProbe;

struct NodeState {
    float x, y, scaleX, scaleY, rotation;
};

NodeState stateOf(const engine::Node* node) {
    return {node->getPositionX(), node->getPositionY(), node->getScaleX(), node->getScaleY(),
            node->getRotation()};
}

// The tolerances absorb rounding from stepping in float frame times; they are far smaller than the
// difference a swapped argument would make.
void expectState(const NodeState& actual, const NodeState& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.scaleX, expected.scaleX, 1e-4);
    EXPECT_NEAR(actual.scaleY, expected.scaleY, 1e-4);
    EXPECT_NEAR(actual.rotation, expected.rotation, 1e-3);
}

// The position and rotation are not zero, so relative and absolute moves end apart: a turn of 360
// from 90 ends at 450 if relative, but at 360 if absolute.
constexpr NodeState kStart{10, 20, 1, 1, 90};

// make is a function so that the action is built right before it runs, and no action has to
// outlive the frames stepped for the cases before it.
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
    // Relative cases add to kStart: move-by 30, -10 ends at 40, 10, and jump-by 100, 50 at 110,
    // 70, since the hop height is gone on landing. The repeat runs 3 x 0.25 s = 45 frames and
    // turns 90 + 3 x 90 = 360.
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
        {"delay changes nothing", [] { return AISDelayTime::applyDelay(0.5f); }, 30, kStart},
        {"move-by", [] { return AISMoveBy::applyMove(0.5f, 30, -10); }, 30, {40, 10, 1, 1, 90}},
        {"scale-by uniform", [] { return AISScaleBy::applyScale(0.5f, 3); }, 30, {10, 20, 3, 3, 90}},
        {"scale-by per axis",
         [] { return AISScaleBy::applyScale(0.5f, 2, 0.5f); },
         30,
         {10, 20, 2, 0.5f, 90}},
        {"jump-by", [] { return AISJumpBy::applyJump(1.0f, 100, 50, 40, 2); }, 60, {110, 70, 1, 1, 90}},
        {"spawn list up to the first null",
         [] {
             // The scale after the first null must be dropped. Had it been taken, the spawn would
             // last 120 frames and end at scale 5; without it, the longer of the two others sets
             // the length, 60 frames.
             return AISSpawn::applySpawn(AISMoveTo::applyMove(0.5f, 300, 400),
                                         AISRotateBy::applyRotate(1.0f, 30), nullptr,
                                         AISScaleTo::applyScale(2.0f, 5), nullptr);
         },
         60,
         {300, 400, 1, 1, 120}},
        {"spawn of two",
         [] {
             // The scale ends at frame 15 and has to hold its value until the move is over at
             // frame 30.
             return AISSpawn::applySpawnWithTwoActions(AISScaleTo::applyScale(0.25f, 2),
                                                       AISMoveBy::applyMove(0.5f, 5, 5));
         },
         30,
         {15, 25, 2, 2, 90}},
        {"spawn of an array",
         [] {
             // Two relative moves run at the same time on one node and must add up, 10 + 5 and 20
             // + 5. If either wrote an absolute position from its own start, the other's offset
             // would be lost.
             return AISSpawn::applySpawnWithArray(AISArray::setObjects(
                 AISMoveBy::applyMove(0.5f, 5, 0), AISMoveBy::applyMove(0.25f, 0, 5), nullptr));
         },
         30,
         {15, 25, 1, 1, 90}},
        {"sequence of two",
         [] {
             // The end state shows the order: to 0, 0 and then up by 10 gives 0, 10, while the
             // reverse order would end at 0, 0. The durations add up to 0.75 s, 45 frames.
             return AISSequence::applySequenceWithTwoActions(AISMoveTo::applyMove(0.5f, 0, 0),
                                                             AISMoveBy::applyMove(0.25f, 0, 10));
         },
         45,
         {0, 10, 1, 1, 90}},
        {"sequence of an array",
         [] {
             // The turn adds 10 to the starting 90, and the two halves of 0.5 s run one after the
             // other, hence 60 frames and not the 30 of a spawn.
             return AISSequence::applySequenceWithArray(AISArray::setObjects(
                 AISRotateBy::applyRotate(0.5f, 10), AISMoveTo::applyMove(0.5f, 1, 2), nullptr));
         },
         60,
         {1, 2, 1, 1, 100}},
    };
    for (const WrapperCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* node = startNode();
        node->runAction(c.make());
        // Stopping one frame short and then taking the last frame pins the duration exactly: an
        // action that is too short fails the first check, one that is too long fails the second.
        harness_.step(c.frames - 1);
        EXPECT_EQ(node->numberOfRunningActions(), 1u) << "ended early";
        harness_.step();
        EXPECT_EQ(node->numberOfRunningActions(), 0u) << "did not end with its duration";
        expectState(stateOf(node), c.end);
    }
}

TEST_F(ActionWrappersTest, JumpHopsAtTheGivenHeight) {
    engine::Node* node = startNode();
    // The target equals the start, so any change in y comes from the hops alone. Each hop takes
    // 0.5 s, so its peak, 20 + 80 = 100, falls at frame 15 and its landing at frame 30.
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
        // The farthest point is gathered over every frame because the overshoot is gone by the
        // end. It must pass the target of 300 by more than 10, and the node must still settle on
        // 300.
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
    // The action must be held as the same object and with nothing added beside it, so the count
    // and the duration are those of the single action.
    EXPECT_EQ(sequence->getAction(0), move);
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.5f);

    engine::Node* node = startNode();
    node->runAction(sequence);
    harness_.step(15);
    // Halfway through, the node is halfway between 10 and 200: 10 + 190 / 2 = 105.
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
    // 0.5 + 0.25 = 0.75 s; the one-second turn after the null adds nothing.
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.75f);

    // A list that begins with null holds no action, and the result is null, not an empty sequence.
    EXPECT_EQ(AISSequence::applySequence(nullptr), nullptr);
}

// The shape the scenes use most: wait, hide the node, then call back into the scene.
TEST_F(ActionWrappersTest, PauseHideAndCallBackRunInOrder) {
    // The RefPtr keeps the autoreleased probe alive over the frames stepped here, so that its
    // counter can still be read at the end.
    engine::RefPtr<CallProbe> probe(engine::createAutoreleased<CallProbe>());
    engine::Node* node = startNode();
    node->runAction(AISSequence::applySequence(
        AISActionInterval::applyActionInterval(0.5f), AISHide::create(),
        AISCallFunc::create(probe.get(), callfunc_selector(CallProbe::ping)), nullptr));
    // The wait fills 30 frames. At frame 29 nothing has happened yet, and in the next one the hide
    // and the call both run, since neither takes time of its own.
    harness_.step(29);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(probe->pings, 0);
    harness_.step();
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(probe->pings, 1);
    // A further second shows that the call came once and is not repeated.
    harness_.step(60);
    EXPECT_EQ(probe->pings, 1);
}

// Every ease keeps the inner action's end and duration and hands on its own setting.
TEST_F(ActionWrappersTest, EasesEndWhereTheirActionEnds) {
    using Make = std::function<engine::ActionInterval*(engine::ActionInterval*)>;
    // The lambdas take auto* and return different ease classes, and Make turns each result into a
    // plain ActionInterval pointer. Where no setting is passed, the wrapper's default applies.
    const Make eases[] = {
        [](auto* a) { return AISEaseBackIn::applyAction(a); },
        [](auto* a) { return AISEaseBackInOut::applyAction(a); },
        [](auto* a) { return AISEaseIn::applyAction(a, 3); },
        [](auto* a) { return AISEaseOut::applyAction(a, 3); },
        [](auto* a) { return AISEaseInOut::applyAction(a, 3); },
        [](auto* a) { return AISEaseElastic::applyAction(a); },
        [](auto* a) { return AISEaseElasticIn::applyAction(a, 0.45f); },
        [](auto* a) { return AISEaseElasticOut::applyAction(a); },
        [](auto* a) { return AISEaseElasticInOut::applyAction(a, 0.45f); },
        [](auto* a) { return AISEaseBounce::applyAction(a); },
        [](auto* a) { return AISEaseBounceIn::applyAction(a); },
        [](auto* a) { return AISEaseBounceOut::applyAction(a); },
        [](auto* a) { return AISEaseBounceInOut::applyAction(a); },
    };
    int index = 0;
    for (const Make& ease : eases) {
        // The trace number is the place in the list, counted from 0, so a failure marked 4 belongs
        // to AISEaseInOut.
        SCOPED_TRACE(index++);
        engine::Node* node = startNode();
        node->runAction(ease(AISMoveTo::applyMove(0.5f, 300, 400)));
        // An ease may bend the path, and some pass the target on the way, but it must not change
        // the length, so the action is still running at frame 29 and done at 30.
        harness_.step(29);
        EXPECT_EQ(node->numberOfRunningActions(), 1u);
        harness_.step();
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        expectState(stateOf(node), {300, 400, 1, 1, 90});
    }
    // This action is never run. It just gives the eases something to wrap while their rate or
    // period is read back, and the last check shows the default period of 0.3.
    engine::ActionInterval* inner = AISMoveTo::applyMove(0.5f, 0, 0);
    EXPECT_FLOAT_EQ(AISEaseInOut::applyAction(inner, 2.5f)->getRate(), 2.5f);
    EXPECT_FLOAT_EQ(AISEaseElasticOut::applyAction(inner, 0.6f)->getPeriod(), 0.6f);
    EXPECT_FLOAT_EQ(AISEaseElasticIn::applyAction(inner)->getPeriod(), 0.3f);
}

TEST_F(ActionWrappersTest, FadesShowAndTheEmptyAction) {
    engine::Node* node = startNode();
    node->setOpacity(10);
    node->runAction(AISFadeTo::applyFade(0.5f, 110));
    harness_.step(15);
    // From 10 towards 110, half the time gives 10 + 100 / 2 = 60, which proves that the fade
    // starts from the current opacity.
    EXPECT_EQ(node->getOpacity(), 60);
    harness_.step(15);
    EXPECT_EQ(node->getOpacity(), 110);
    node->runAction(AISFadeOut::applyFade(0.25f));
    harness_.step(15);
    EXPECT_EQ(node->getOpacity(), 0);
    node->runAction(AISFadeIn::applyFade(0.25f));
    harness_.step(15);
    // Fading in goes to full opacity, not back to the 110 the node had before it was faded out.
    EXPECT_EQ(node->getOpacity(), 255);

    node->setVisible(false);
    node->runAction(AISShow::create());
    harness_.step();
    EXPECT_TRUE(node->isVisible());

    // The bare action counts as finished after one frame and leaves position, scale and rotation
    // alone.
    node->runAction(AISAction::create());
    harness_.step();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    expectState(stateOf(node), kStart);
}

TEST_F(ActionWrappersTest, RepeatForeverNeverEnds) {
    engine::Node* node = startNode();
    node->runAction(AISRepeatForever::applyRepeatForever(AISRotateBy::applyRotate(0.5f, 90)));
    harness_.step(75);
    // 75 frames are 1.25 s, or two and a half rounds of 90 degrees: 90 + 225 = 315. A remainder
    // lost at the change of rounds would show here.
    EXPECT_NEAR(node->getRotation(), 90 + 225, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

// Records what each kind of call-back receives. It keeps plain pointers and owns nothing, so the
// test compares them by identity.
class CallShapesProbe : public engine::Node {
public:
    void withNode(engine::Node* node) { nodes.push_back(node); }
    void withNodeAndData(engine::Node* node, void* data) {
        nodes.push_back(node);
        this->data = data;
    }
    void withObject(engine::Ref* object) { this->object = object; }

    std::vector<engine::Node*> nodes;
    void* data = nullptr;
    engine::Ref* object = nullptr;
};

TEST_F(ActionWrappersTest, CallBacksHandOnTheNodeTheDataAndTheObject) {
    engine::RefPtr<CallShapesProbe> probe(engine::createAutoreleased<CallShapesProbe>());
    engine::Node* node = startNode();
    engine::Node* object = engine::Node::create();
    // The address of this local is what travels through the action, so payload has to stay in
    // scope until the step below has run.
    int payload = 7;
    node->runAction(AISSequence::applySequence(
        AISCallFuncN::create(probe.get(), callfuncN_selector(CallShapesProbe::withNode)),
        AISCallFuncND::create(probe.get(), callfuncND_selector(CallShapesProbe::withNodeAndData), &payload),
        AISCallFuncO::create(probe.get(), callfuncO_selector(CallShapesProbe::withObject), object), nullptr));
    harness_.step();
    // The node appears twice, once from the call with the node alone and once from the call with
    // node and data. One step is enough because the three calls take no time.
    EXPECT_EQ(probe->nodes, (std::vector<engine::Node*>{node, node}));
    EXPECT_EQ(probe->data, &payload);
    EXPECT_EQ(probe->object, object);
}

}  // namespace

namespace {

// A null where an action, a target, a method or a list belongs gives null or does nothing.
TEST_F(ActionWrappersTest, NullArgumentsGiveNullAndScheduleNothing) {
    EXPECT_EQ(AISEaseBackIn::applyAction(nullptr), nullptr);
    EXPECT_EQ(AISEaseInOut::applyAction(nullptr, 2), nullptr);
    EXPECT_EQ(AISEaseElasticOut::applyAction(nullptr), nullptr);
    EXPECT_EQ(AISEaseBounceInOut::applyAction(nullptr), nullptr);
    EXPECT_EQ(AISRepeatForever::applyRepeatForever(nullptr), nullptr);
    // The first argument already ends the list, so there is nothing to run together and the result
    // is null.
    EXPECT_EQ(AISSpawn::applySpawn(nullptr), nullptr);
    EXPECT_EQ(AISSpawn::applySpawnWithArray(nullptr), nullptr);
    EXPECT_EQ(AISSequence::applySequenceWithArray(nullptr), nullptr);

    engine::Node* node = addRunningNode();
    // These four calls cover the timer's forms: each frame, at an interval, at an interval with a
    // repeat count and a delay, and once. The method is null in each.
    AISTimer::AISSchedule(node, nullptr);
    AISTimer::AISSchedule(node, nullptr, 0.1f);
    AISTimer::AISSchedule(node, nullptr, 0.1f, 2, 0);
    AISTimer::AISScheduleOnce(node, nullptr, 0.1f);
    // Ten frames are about 0.17 s, beyond the 0.1 s asked for, so a timer set up in spite of the
    // null would have come due by now.
    harness_.step(10);
    EXPECT_FALSE(node->isScheduled(nullptr));
}

}  // namespace
