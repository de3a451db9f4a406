/*
 * Runs actions on nodes through the director's action manager in fixed 1/60 s frames and checks
 * who keeps whom alive, when actions pause, and how the manager steps its actions while callbacks
 * add or remove them. The tests act on the fixture's running parent and child; frames() updates
 * the manager and then drains the autorelease pool, so a destruction flag or reference count read
 * after it reflects lasting owners. Tests that read such values without stepping first drain the
 * pool themselves, because create() leaves a reference there. The last test measures allocations
 * over a settled stretch of frames.
 */
#include "ActionTestSupport.h"
#include "AllocationCounter.h"

#include <engine/actions/CallFunc.h>
#include <engine/actions/DelayTime.h>
#include <engine/actions/EaseBack.h>
#include <engine/actions/MoveActions.h>
#include <engine/actions/Repeat.h>
#include <engine/actions/RotateActions.h>
#include <engine/actions/ScaleActions.h>
#include <engine/actions/Sequence.h>
#include <engine/actions/Spawn.h>

#include <vector>

namespace actions_test {
namespace {

// An action that reports its destruction.
class TrackedAction : public ActionInterval {
public:
    static TrackedAction* create(float duration, bool* destroyed) {
        return createAutoreleased<TrackedAction>(duration, destroyed);
    }
    bool init(float duration, bool* destroyed) {
        destroyed_ = destroyed;
        return initWithDuration(duration);
    }
    // Writes through the pointer unconditionally, so init must have set it and the flag must
    // outlive the action.
    ~TrackedAction() override { *destroyed_ = true; }
    // A clone shares the flag, so whichever copy dies first sets it.
    TrackedAction* clone() const override { return create(duration_, destroyed_); }

private:
    bool* destroyed_ = nullptr;
};

TEST_F(ActionTest, TargetAndActionAreRetainedWhileRunningAndReleasedAfter) {
    bool actionDestroyed = false;
    // SetUp has already drained the pool, so this baseline holds no temporary reference that could
    // vanish later and upset the comparison.
    const unsigned before = node_->referenceCount();
    node_->runAction(TrackedAction::create(0.5f, &actionDestroyed));
    // Takes away the reference create() left in the pool; from here only the manager keeps the
    // action alive.
    AutoreleasePool::current().drain();
    EXPECT_EQ(node_->referenceCount(), before + 1);
    EXPECT_FALSE(actionDestroyed);
    // 0.5 s is 30 frames: after 29 the action still runs and holds its target, and the 30th ends
    // it and lets both go.
    frames(29);
    EXPECT_EQ(node_->referenceCount(), before + 1);
    frames(1);
    EXPECT_EQ(node_->referenceCount(), before);
    EXPECT_TRUE(actionDestroyed);
}

TEST_F(ActionTest, ARunningActionKeepsItsNodeAliveAfterTheParentLetsGo) {
    bool destroyed = false;
    auto* orphan = TrackedNode::create(&destroyed);
    root_->addChild(orphan);
    // Leaves the parent as the orphan's only owner, so after removeChild the running action alone
    // can be keeping it alive.
    AutoreleasePool::current().drain();
    orphan->runAction(MoveBy::create(0.5f, {10, 0}));
    root_->removeChild(orphan, false);  // no cleanup: the action stays, paused
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(manager().isTargetPaused(orphan));
    // Drops the last reference, so the flag is set at once, without a drain.
    manager().removeAllActions();
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionTest, NodesOutsideTheRunningTreeKeepTheirActionsPaused) {
    // The RefPtr keeps the node alive through the frames it spends outside the tree, whatever its
    // actions hold.
    RefPtr<Node> detached(Node::create());
    detached->runAction(MoveBy::create(1, {60, 0}));
    frames(30);
    EXPECT_EQ(detached->getPositionX(), 0);

    root_->addChild(detached.get());  // onEnter resumes
    frames(30);
    EXPECT_NEAR(detached->getPositionX(), 30, 1e-3);

    root_->removeChild(detached.get(), false);  // onExit pauses, without cleanup the action stays
    frames(30);
    EXPECT_NEAR(detached->getPositionX(), 30, 1e-3);
    EXPECT_EQ(detached->numberOfRunningActions(), 1u);

    // The 30 frames spent paused did not count: the move resumes at 30 and needs its remaining
    // half second to land on 60.
    root_->addChild(detached.get());
    frames(30);
    EXPECT_EQ(detached->getPositionX(), 60);
}

TEST_F(ActionTest, CleanupOnRemovalDropsTheActionsAndTheirReference) {
    bool destroyed = false;
    auto* child = TrackedNode::create(&destroyed);
    root_->addChild(child);
    AutoreleasePool::current().drain();
    child->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    frames(3);
    child->removeFromParent();
    // Checked before any further drain: removal with the default cleanup must itself drop the
    // endless action and its hold on the node.
    EXPECT_TRUE(destroyed);
    // Steps the manager once the node is gone; an entry left behind would be stepped on a
    // destroyed target.
    frames(3);
}

TEST_F(ActionTest, TagsFindAndStopTheFirstMatchingAction) {
    Action* first = MoveBy::create(1, {60, 0});
    Action* second = RotateBy::create(1, 60);
    Action* other = ScaleTo::create(1, 2);
    first->setTag(7);
    second->setTag(7);
    other->setTag(8);
    node_->runAction(first);
    node_->runAction(second);
    node_->runAction(other);
    EXPECT_EQ(node_->numberOfRunningActions(), 3u);
    EXPECT_EQ(node_->getActionByTag(7), first);
    EXPECT_EQ(node_->getActionByTag(9), nullptr);

    // Both actions carry tag 7; only the one added first goes, so the next lookup finds the
    // second.
    node_->stopActionByTag(7);
    EXPECT_EQ(node_->getActionByTag(7), second);
    EXPECT_EQ(node_->numberOfRunningActions(), 2u);
    // The move was stopped before its first step, so x stays 0 while the rotation runs its full
    // second.
    frames(60);
    EXPECT_EQ(node_->getPositionX(), 0);
    EXPECT_EQ(node_->getRotation(), 60);
}

TEST_F(ActionTest, RunningTheSameActionTwiceOnANodeAddsItOnce) {
    Action* move = MoveBy::create(1, {60, 0});
    node_->runAction(move);
    node_->runAction(move);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    frames(60);
    EXPECT_EQ(node_->getPositionX(), 60);
}

// Removing actions of the node being stepped, before and after the current one, must neither skip
// nor repeat any other action in that frame.
TEST_F(ActionTest, CallbackRemovingNeighbourActionsKeepsTheWalkInStep) {
    Action* before = RotateBy::create(1, 60);
    Action* after = ScaleTo::create(1, 3);
    node_->runAction(before);
    // Sits second in the order before, callback, move, after. Taking out an earlier entry shifts
    // the later ones down a place in a plain list, so a walk that kept its old index would pass
    // over the move and leave x at 0.
    node_->runAction(CallFunc::create([&] {
        node_->stopAction(before);
        node_->stopAction(after);
    }));
    node_->runAction(MoveBy::create(1, {60, 0}));
    node_->runAction(after);
    frames(1);
    EXPECT_NEAR(node_->getRotation(), 1, 1e-4);   // stepped before it was removed
    EXPECT_NEAR(node_->getPositionX(), 1, 1e-4);  // still stepped exactly once
    EXPECT_EQ(node_->getScaleX(), 1);             // removed before its turn
    // The callback ends in its own first step and two others were removed, which leaves the move.
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    frames(59);
    EXPECT_EQ(node_->getPositionX(), 60);
}

// A repeated sequence of tweens, alone on its node or beside other actions, added outside a frame
// or from a callback inside one: out 60 and back in 2 s, a point a frame.
TEST_F(ActionTest, ARepeatedTweenSequenceStepsOnceAFrameWhateverRunsBesideIt) {
    // Builds a new action on each call, since node_ and the late sibling each need an instance
    // with its own progress.
    auto loop = [] {
        return RepeatForever::create(
            Sequence::create(MoveBy::create(1, {60, 0}), MoveBy::create(1, {-60, 0}), nullptr));
    };
    node_->runAction(loop());
    frames(1);
    EXPECT_NEAR(node_->getPositionX(), 1, 1e-4);
    // runAction hands back the action it was given, which is what stopAction needs later. 30
    // points in 0.5 s is also one point a frame.
    Action* climb = node_->runAction(MoveBy::create(0.5f, {0, 30}));
    frames(1);
    EXPECT_NEAR(node_->getPositionX(), 2, 1e-4);
    EXPECT_NEAR(node_->getPositionY(), 1, 1e-4);
    node_->stopAction(climb);  // alone again
    frames(1);
    EXPECT_NEAR(node_->getPositionX(), 3, 1e-4);
    EXPECT_NEAR(node_->getPositionY(), 1, 1e-4);

    Node* late = addSibling();
    node_->runAction(CallFunc::create([&] { late->runAction(loop()); }));
    frames(1);
    EXPECT_EQ(late->getPositionX(), 0) << "an action added during a frame first steps in the next";
    frames(1);
    EXPECT_NEAR(late->getPositionX(), 1, 1e-4);
    // Five frames have passed for the first loop, including the one in which the callback added an
    // action to another node.
    EXPECT_NEAR(node_->getPositionX(), 5, 1e-4);
}

TEST_F(ActionTest, RemoveAllActionsReleasesEveryTarget) {
    Node* sibling = addSibling();
    // Clears the sibling's pool reference before the baselines are taken.
    AutoreleasePool::current().drain();
    const unsigned nodeRefs = node_->referenceCount(), siblingRefs = sibling->referenceCount();
    node_->runAction(MoveBy::create(1, {1, 0}));
    sibling->runAction(MoveBy::create(1, {1, 0}));
    // A second action on the same target: whatever references the manager took for the two, the
    // count must return to its baseline.
    sibling->runAction(RotateBy::create(1, 1));
    manager().removeAllActions();
    EXPECT_EQ(node_->referenceCount(), nodeRefs);
    EXPECT_EQ(sibling->referenceCount(), siblingRefs);
    EXPECT_EQ(sibling->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SteadyFramesDoNotAllocate) {
    int calls = 0;
    std::vector<Node*> sprites;
    for (int i = 0; i < 300; ++i) {
        Node* sprite = addSibling();
        // One period lasts 0.25 + 0.25 + 0.2 + 2 * 0.05 = 0.8 s, or 48 frames, the spawn counting
        // as its longer part. The 120 warm-up frames thus cover two and a half periods.
        auto* move = MoveBy::create(0.25f, {10, 5});
        sprite->runAction(RepeatForever::create(Sequence::create(
            move, EaseBackOut::create(move->reverse()),
            Spawn::create(RotateBy::create(0.2f, 30), ScaleTo::create(0.1f, 1.5f), nullptr),
            Repeat::create(
                Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { ++calls; }), nullptr), 2),
            nullptr)));
    }
    frames(120);  // every part has run and every repeat has restarted at least once
    AutoreleasePool::current().drain();
    const int callsBefore = calls;
    long allocations = 0;
    {
        test_support::AllocationCounter counter;
        frames(120);
        // Read inside the block so that the checks, which may allocate themselves, run after the
        // counter is gone.
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0);
    // Shows that work went on during the measured frames; a stalled loop would also allocate
    // nothing.
    EXPECT_GT(calls, callsBefore);
}

}  // namespace
}  // namespace actions_test
