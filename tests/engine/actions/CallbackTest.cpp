/*
 * Tests actions that call back into user code, first their different forms and then what such code
 * may do while the manager is in the middle of a step. The form tests build one action each and
 * compare the complete log of a Recorder. The later tests let a callback stop actions, free nodes,
 * add actions or replace the scene, then run more frames to show that the manager kept no stale
 * entry. Most callbacks capture locals by reference, which works because the frames run before the
 * test returns.
 */
#include "ActionTestSupport.h"

#include <engine/actions/CallFunc.h>
#include <engine/actions/DelayTime.h>
#include <engine/actions/MoveActions.h>
#include <engine/actions/Repeat.h>
#include <engine/actions/RotateActions.h>
#include <engine/actions/Sequence.h>
#include <engine/scene/Scene.h>

#include <functional>
#include <string>
#include <vector>

namespace actions_test {
namespace {

// Not const, because the callback takes a plain void pointer. As a global it stays valid for as
// long as any action holds its address.
char payload[] = "payload";

// The action is built by a function when the test runs, since it needs that test's own Recorder
// and a live autorelease pool. The expected text is the one and only log entry.
struct CallbackCase {
    const char* name;
    std::function<FiniteTimeAction*(Recorder*)> make;
    const char* expected;
};

// ActionTest is already a GoogleTest fixture, so the parameter comes from WithParamInterface.
// TestWithParam would bring in the Test base a second time.
class CallbackForms : public ActionTest, public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(CallbackForms, CallOnceWithTheirArguments) {
    // Keeps the recorder alive across the drains, so the log can still be read after the action
    // has ended.
    RefPtr<Recorder> recorder(Recorder::create());
    node_->runAction(GetParam().make(recorder.get()));
    frames(10);
    // Comparing the whole log over ten frames also catches a callback that is called twice.
    EXPECT_EQ(recorder->log, std::vector<std::string>{GetParam().expected});
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CallbackForms,
    ::testing::Values(
        CallbackCase{"Member",
                     [](Recorder* r) { return CallFunc::create(r, callfunc_selector(Recorder::called)); },
                     "called"},
        CallbackCase{
            "MemberWithNode",
            [](Recorder* r) { return CallFuncN::create(r, callfuncN_selector(Recorder::calledWithNode)); },
            "node"},
        CallbackCase{"MemberWithNodeAndData",
                     [](Recorder* r) {
                         return CallFuncND::create(r, callfuncND_selector(Recorder::calledWithData), payload);
                     },
                     "node+payload"},
        CallbackCase{"MemberWithObject",
                     [](Recorder* r) {
                         // The argument is a new autoreleased object with no other owner, so it
                         // reaches the callback alive because the action retains it.
                         return CallFuncO::create(r, callfuncO_selector(Recorder::calledWithObject),
                                                  Recorder::create());
                     },
                     "object"},
        CallbackCase{"Function",
                     [](Recorder* r) { return CallFunc::create([r] { r->log.push_back("function"); }); },
                     "function"},
        CallbackCase{"FunctionWithNode",
                     [](Recorder* r) { return CallFuncN::create([r](Node* n) { r->calledWithNode(n); }); },
                     "node"},
        CallbackCase{"NullTargetCallsNothingButStillEnds",
                     [](Recorder* r) {
                         // Logged while the action is built, so the expected log is not empty and
                         // an unwanted call would add a second entry.
                         r->log.push_back("nothing else");
                         return CallFunc::create(nullptr, callfunc_selector(Recorder::called));
                     },
                     "nothing else"}),
    [](const ::testing::TestParamInfo<CallbackCase>& info) { return std::string(info.param.name); });

TEST_F(ActionTest, CallbackActionsRetainTheirTargetAndObjectWhileTheyExist) {
    RefPtr<Recorder> target(Recorder::create());
    RefPtr<Recorder> object(Recorder::create());
    // Removes the pool's references so that the counts below start from exactly one, the test's
    // own.
    AutoreleasePool::current().drain();
    ASSERT_EQ(target->referenceCount(), 1u);
    {
        RefPtr<CallFuncO> call(
            CallFuncO::create(target.get(), callfuncO_selector(Recorder::calledWithObject), object.get()));
        // The clone refers to the same target and object and retains them itself, so each count is
        // 1 for the test, 1 for call and 1 for copy.
        RefPtr<CallFuncO> copy(call->clone());
        AutoreleasePool::current().drain();
        EXPECT_EQ(target->referenceCount(), 3u);
        EXPECT_EQ(object->referenceCount(), 3u);
    }
    // Both actions died with the block and gave their references back.
    EXPECT_EQ(target->referenceCount(), 1u);
    EXPECT_EQ(object->referenceCount(), 1u);
}

TEST_F(ActionTest, CallbackThatStopsItsOwnNodeStopsEveryActionOfIt) {
    node_->runAction(Sequence::create(DelayTime::create(0.5f),
                                      CallFunc::create([this] { node_->stopAllActions(); }),
                                      MoveBy::create(1, {100, 0}), nullptr));
    // Rotates 60 degrees per second, one degree per frame, so even a single step too many would
    // show.
    node_->runAction(RotateBy::create(2, 120));  // stepped after the sequence in each frame
    frames(29);
    const float rotation = node_->getRotation();
    // The 30th frame completes the 0.5 s delay and runs the callback. The rotation comes later in
    // the same frame and must not be stepped any more.
    frames(1);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    EXPECT_EQ(node_->getRotation(), rotation) << "stepped after being stopped";
    frames(60);
    // The move that follows the callback in the sequence must not start either.
    EXPECT_EQ(node_->getPosition(), Vec2(0, 0));
    EXPECT_EQ(node_->getRotation(), rotation);
}

TEST_F(ActionTest, CallbackThatRemovesItsOwnNodeFreesItOnlyAfterTheStep) {
    bool destroyed = false;
    auto* doomed = TrackedNode::create(&destroyed);
    root_->addChild(doomed);
    AutoreleasePool::current().drain();  // the parent holds the only reference
    doomed->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] {
                                           // Gives up the parent's reference and the node's
                                           // actions while one of those actions is still running,
                                           // so the manager has to hold the node until the step is
                                           // over. The check on the next line runs inside that
                                           // step.
                                           doomed->removeFromParent();
                                           EXPECT_FALSE(destroyed);
                                       }),
                                       nullptr));
    // A second action of the same node, waiting its turn behind the sequence when the node is
    // removed.
    doomed->runAction(MoveBy::create(2, {10, 0}));
    frames(30);
    // 30 frames are 0.5 s, so the callback ran in the last of them and the node was freed by the
    // end of that frame.
    EXPECT_TRUE(destroyed);
    frames(10);
}

// The walk must cope with a callback freeing a node whose entry comes before or after its own.
TEST_F(ActionTest, CallbackThatRemovesOtherNodesWithActions) {
    bool earlierDestroyed = false, laterDestroyed = false;
    auto* earlier = TrackedNode::create(&earlierDestroyed);
    auto* later = TrackedNode::create(&laterDestroyed);
    root_->addChild(earlier);
    root_->addChild(later);
    AutoreleasePool::current().drain();
    // Entries are added in the order earlier, node_, later, so the callback on node_ frees one
    // node that was already stepped and one that is still to come.
    earlier->runAction(MoveBy::create(1, {60, 0}));
    node_->runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] {
                                          earlier->removeFromParent();
                                          later->removeFromParent();
                                      }),
                                      nullptr));
    later->runAction(MoveBy::create(1, {60, 0}));
    // 15 frames make up the 0.25 s delay, so the removal happens in the last of them. The ten
    // frames after the checks would trip over an entry left behind.
    frames(15);
    EXPECT_TRUE(earlierDestroyed);
    EXPECT_TRUE(laterDestroyed);
    frames(10);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbackThatStopsItsOwnActionEndsIt) {
    int calls = 0;
    Action* self = nullptr;
    // The callback captures self by reference and reads it when it fires. By then runAction has
    // returned and stored the action, so self is no longer null.
    self = node_->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                                   ++calls;
                                                   node_->stopAction(self);
                                               }),
                                               nullptr)));
    // A single update of one whole second. The repeat would normally catch up on the missed
    // periods within it, so it has to notice between rounds that it was stopped.
    frames(1, 1);  // covers ten periods, but the first one stops it
    EXPECT_EQ(calls, 1);
    frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsAddedByACallbackTakeTheirFirstStepNextFrame) {
    Node* sibling = addSibling();
    // Covers both ways a list can grow during the walk: node_ is the target being stepped and
    // already has an entry, while the sibling gets its first one.
    node_->runAction(CallFunc::create([&] {
        node_->runAction(MoveBy::create(1, {60, 0}));
        sibling->runAction(MoveBy::create(1, {60, 0}));
    }));
    frames(1);
    EXPECT_EQ(node_->getPositionX(), 0);
    EXPECT_EQ(sibling->getPositionX(), 0);
    frames(1);
    // One frame of a 60-unit move over one second is one unit, so the first step came in the
    // second frame.
    EXPECT_NEAR(node_->getPositionX(), 1, 1e-4);
    EXPECT_NEAR(sibling->getPositionX(), 1, 1e-4);
    // Together with the step above this makes 60 steps. An early or lost step would leave the
    // positions away from 60 or an action still running.
    frames(59);
    EXPECT_EQ(node_->getPositionX(), 60);
    EXPECT_EQ(sibling->getPositionX(), 60);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbackThatReplacesTheSceneThroughTheDirector) {
    Director* director = Director::getInstance();
    Scene* first = Scene::create();
    bool moverDestroyed = false;
    auto* mover = TrackedNode::create(&moverDestroyed);
    first->addChild(mover);
    director->runWithScene(first);
    // The tick comes before the check so that the director has made the first scene the running
    // one.
    director->tick(kFrame);
    ASSERT_EQ(director->getRunningScene(), first);

    RefPtr<Scene> second(Scene::create());  // frames drain the pool before the callback runs
    mover->runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([director, &second] {
                                          director->replaceScene(second.get());
                                      }),
                                      MoveBy::create(1, {10, 0}), nullptr));
    // Still has most of its second to go when the scene changes, so the mover leaves with an
    // unfinished action besides the sequence.
    mover->runAction(RotateBy::create(1, 90));
    // The delay needs 15 of these ticks, which leaves a few for the director to carry out the
    // change and free the old scene.
    for (int i = 0; i < 20; ++i) director->tick(kFrame);
    EXPECT_EQ(director->getRunningScene(), second.get());
    // The mover belonged to the first scene, so its end shows that neither that scene nor the
    // actions kept it alive.
    EXPECT_TRUE(moverDestroyed);
    director->end();
    director->tick(kFrame);
}

}  // namespace
}  // namespace actions_test
