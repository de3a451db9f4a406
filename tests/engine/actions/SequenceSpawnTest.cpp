/*
 * Runs sequences and spawns of small actions on one node and checks where the node is, and which
 * call-backs have fired, after a given amount of time. A test builds an action tree, hands it to
 * the node with runAction, moves time on with frames, then reads the node and the log. By default
 * 60 frames make one second; a second argument sets another step, so one frame can cross several
 * parts. An action that has finished must also leave the node, which is why many tests end by
 * counting the running actions.
 */
#include "ActionTestSupport.h"

#include <engine/actions/CallFunc.h>
#include <engine/actions/DelayTime.h>
#include <engine/actions/MoveActions.h>
#include <engine/actions/RotateActions.h>
#include <engine/actions/Sequence.h>
#include <engine/actions/Spawn.h>
#include <engine/actions/VisibilityActions.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace actions_test {
namespace {

class SequenceTest : public ActionTest {
protected:
    // A call-back that logs its name and where the node is at that moment.
    CallFunc* mark(const std::string& name) {
        // The name is captured by copy because the call-back runs long after the caller's
        // temporary string is gone. The position is read when the call-back fires, and rounded so
        // that small float errors do not change the text.
        return CallFunc::create([this, name] {
            const Vec2 p = node_->getPosition();
            log.push_back(name + "@" + std::to_string(std::lround(p.x)) + "," +
                          std::to_string(std::lround(p.y)));
        });
    }

    std::vector<std::string> log;
};

// Time left over when a part ends must go to the next part, or a sequence would run longer at low
// frame rates.
TEST_F(SequenceTest, StepCrossingABoundaryFinishesThePartAndStartsTheNextWithTheRest) {
    node_->runAction(Sequence::create(MoveBy::create(0.5f, {30, 0}), MoveBy::create(0.5f, {0, 30}), nullptr));
    // With steps of 0.3 s, the first move is at 0.3 / 0.5 * 30 = 18. At 0.6 s it is done and the
    // second move has had 0.1 s, so y is 6; at 0.9 s y is 24, and at 1.2 s both have ended.
    const Vec2 expected[] = {{18, 0}, {30, 6}, {30, 24}, {30, 30}};
    for (Vec2 p : expected) {
        frames(1, 0.3f);
        EXPECT_NEAR(node_->getPositionX(), p.x, 1e-4);
        EXPECT_NEAR(node_->getPositionY(), p.y, 1e-4);
    }
    // The end must be exact, not merely near: the last step overshoots the duration and has to be
    // clamped to it.
    EXPECT_EQ(node_->getPosition(), Vec2(30, 30));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, OneHugeStepRunsEveryPartOnceInOrder) {
    node_->runAction(Sequence::create(MoveBy::create(1, {30, 0}), mark("a"), MoveBy::create(2, {0, 40}),
                                      mark("b"), nullptr));
    // One step of 10 s covers all 3 s of the sequence. Each call-back must still see the node
    // where the part before it ended, so "a" logs 30,0 although the second move finishes in the
    // same step.
    frames(1, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"a@30,0", "b@30,40"}));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    // Further frames must not fire the call-backs again.
    frames(5, 10);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SequenceTest, InstantPartsAtBothEndsFireOnTheirFrame) {
    node_->runAction(Sequence::create(mark("first"), DelayTime::create(1), mark("last"), nullptr));
    // "first" is due at time 0 and must be in the log after frame 1. After 59 frames the delay of
    // 1 s is still running, and frame 60 ends it and fires "last" at once, with no extra frame for
    // the instant part.
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first@0,0"}));
    frames(58);
    EXPECT_EQ(log.size(), 1u);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first@0,0", "last@0,0"}));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, LaterPartsStartFromWhereEarlierPartsLeftTheNode) {
    node_->setPosition(5, 5);
    // The node goes from 5,5 to 100,0, then by 0,10 to 100,10, and last to 100,50. Three parts of
    // 0.5 s take 90 frames.
    node_->runAction(Sequence::create(MoveTo::create(0.5f, {100, 0}), MoveBy::create(0.5f, {0, 10}),
                                      MoveTo::create(0.5f, {100, 50}), nullptr));
    frames(90);
    EXPECT_EQ(node_->getPosition(), Vec2(100, 50));
    EXPECT_NEAR(
        Sequence::create(MoveBy::create(0.5f, {1, 0}), DelayTime::create(0.25f), nullptr)->getDuration(),
        0.75f, 1e-6);
}

TEST_F(SequenceTest, NestedSequencesKeepOrderAndTiming) {
    auto* inner1 = Sequence::create(mark("a"), MoveBy::create(0.5f, {10, 0}), mark("b"), nullptr);
    auto* inner2 = Sequence::create(MoveBy::create(0.5f, {0, 10}), mark("c"), nullptr);
    node_->runAction(Sequence::create(inner1, Sequence::create(inner2, nullptr), mark("d"), nullptr));
    // Half a second ends the move of inner1 exactly, and "b" belongs to the frame that reaches the
    // boundary, not to the one after.
    frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"a@0,0", "b@10,0"}));
    // inner2 ends at 1 s, so "c" and "d" are due on the same frame; the inner call-back comes
    // before the outer one, and the extra one-part sequence around inner2 costs no time.
    frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"a@0,0", "b@10,0", "c@10,10", "d@10,10"}));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

// Every way of building the same two-part sequence gives the same result; the list forms stop at
// the first null.
TEST_F(SequenceTest, ConstructionFormsAreEquivalent) {
    // The entries are functions, so that the actions of a form are made only when its turn comes.
    const std::vector<std::function<Sequence*()>> forms = {
        [] {
            return Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {0, 10}), nullptr);
        },
        [] {
            // Were the move after the null taken in, there would be 3 parts lasting 6 s in place
            // of 2 parts lasting 1 s.
            return Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {0, 10}), nullptr,
                                    MoveBy::create(5, {99, 99}));
        },
        [] {
            return Sequence::create(
                std::vector<FiniteTimeAction*>{MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {0, 10})});
        },
        [] {
            return Sequence::createWithTwoActions(MoveBy::create(0.5f, {10, 0}),
                                                  MoveBy::create(0.5f, {0, 10}));
        },
    };
    for (std::size_t i = 0; i < forms.size(); ++i) {
        SCOPED_TRACE(i);
        Sequence* sequence = forms[i]();
        ASSERT_NE(sequence, nullptr);
        EXPECT_EQ(sequence->getActionCount(), 2u);
        EXPECT_FLOAT_EQ(sequence->getDuration(), 1);
        // MoveBy is relative: without this reset the second form would end at 20,20.
        node_->setPosition(0, 0);
        node_->runAction(sequence);
        frames(60);
        EXPECT_EQ(node_->getPosition(), Vec2(10, 10));
    }
}

// An action whose FiniteTimeAction part does not start at its address: another base comes first.
struct Labelled {
    // The virtual destructor and the string give this base a size of its own, which pushes the
    // DelayTime part away from the start of the object.
    virtual ~Labelled() = default;
    std::string label = "first base";
};
class LabelledDelay : public Labelled, public DelayTime {};

// The list converts each pointer to the base the parts are kept as; read back from a C variadic
// list, the derived address would have been taken for the base one.
TEST_F(SequenceTest, ListsTakeActionsWhateverTheirLayout) {
    auto* labelled = engine::createAutoreleased<LabelledDelay>(0.5f);
    // Checks that the layout really differs, since otherwise the test would prove nothing. The
    // casts to void pointers matter: comparing the typed pointers would convert one to the other's
    // type and find them equal.
    ASSERT_NE(static_cast<void*>(static_cast<FiniteTimeAction*>(labelled)), static_cast<void*>(labelled));
    Sequence* sequence = Sequence::create(labelled, MoveBy::create(0.5f, {10, 0}), nullptr);
    ASSERT_EQ(sequence->getActionCount(), 2u);
    EXPECT_EQ(sequence->getAction(0), static_cast<FiniteTimeAction*>(labelled));
    EXPECT_FLOAT_EQ(sequence->getDuration(), 1);
    // The same delay is now a part of both the sequence and the spawn. They run one after the
    // other below, so its two turns do not overlap.
    Spawn* spawn = Spawn::create(MoveBy::create(0.25f, {0, 10}), labelled, nullptr);
    ASSERT_EQ(spawn->getActionCount(), 2u);
    EXPECT_EQ(spawn->getAction(1), static_cast<FiniteTimeAction*>(labelled));
    node_->runAction(Sequence::create(spawn, sequence, nullptr));
    // The spawn lasts as long as the delay, 0.5 s, and the sequence lasts 1 s, which makes 90
    // frames.
    frames(90);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 10));
}

TEST_F(SequenceTest, SingleActionAndEmptyLists) {
    Sequence* single = Sequence::create(MoveBy::create(0.5f, {10, 0}), nullptr);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getActionCount(), 1u);
    node_->runAction(single);
    frames(30);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 0));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);

    // A list with no actions gives null and not an empty sequence, so callers that build lists at
    // run time have to check the result.
    EXPECT_EQ(Sequence::create(nullptr), nullptr);
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
    // The first null ends the list, so the move behind it does not count and the spawn is empty
    // too.
    EXPECT_EQ(Spawn::create(nullptr, MoveBy::create(1, {1, 1}), nullptr), nullptr);
}

TEST_F(SequenceTest, StoppingMidwayStopsOnlyTheRunningPart) {
    auto* sequence = Sequence::create(MoveBy::create(0.5f, {10, 0}), mark("never"), nullptr);
    node_->runAction(sequence);
    // 15 frames are 0.25 s, half of the move, which leaves the node at 5. The 60 frames after the
    // stop go well past 0.5 s, when the call-back would have been due.
    frames(15);
    node_->stopAction(sequence);
    frames(60);
    EXPECT_NEAR(node_->getPositionX(), 5, 1e-4);
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, SpawnLastsAsLongAsItsLongestPartAndShorterPartsHoldTheirEnd) {
    auto* spawn =
        Spawn::create(MoveBy::create(1, {60, 0}), RotateBy::create(0.5f, 90), Hide::create(), nullptr);
    // The length is the longest of 1, 0.5 and 0 s, not their sum.
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
    node_->runAction(spawn);
    frames(1);
    EXPECT_FALSE(node_->isVisible());
    node_->setVisible(true);  // an instant part fires once only
    // Frame 30 is the end of the 0.5 s rotation, which must then stay at exactly 90 while the move
    // goes on.
    frames(29);
    EXPECT_EQ(node_->getRotation(), 90);
    frames(15);
    EXPECT_EQ(node_->getRotation(), 90);
    EXPECT_NEAR(node_->getPositionX(), 45, 1e-3);
    // The spawn counts as one action and keeps running until its longest part is done, here at 45
    // of 60 points.
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    frames(15);
    EXPECT_EQ(node_->getPosition(), Vec2(60, 0));
    EXPECT_TRUE(node_->isVisible());
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, SpawnConstructionFormsAndOneHugeStep) {
    const std::vector<std::function<Spawn*()>> forms = {
        [] {
            return Spawn::create(MoveBy::create(1, {10, 0}), RotateBy::create(2, 30), nullptr);
        },
        [] {
            return Spawn::create(
                std::vector<FiniteTimeAction*>{MoveBy::create(1, {10, 0}), RotateBy::create(2, 30)});
        },
        [] {
            return Spawn::createWithTwoActions(MoveBy::create(1, {10, 0}), RotateBy::create(2, 30));
        },
    };
    for (std::size_t i = 0; i < forms.size(); ++i) {
        SCOPED_TRACE(i);
        node_->setPosition(0, 0);
        node_->setRotation(0);
        Spawn* spawn = forms[i]();
        ASSERT_NE(spawn, nullptr);
        EXPECT_FLOAT_EQ(spawn->getDuration(), 2);
        node_->runAction(spawn);
        // One step of 100 s ends both parts, though one lasts 1 s and the other 2 s, and neither
        // may overshoot.
        frames(1, 100);
        EXPECT_EQ(node_->getPosition(), Vec2(10, 0));
        EXPECT_EQ(node_->getRotation(), 30);
        EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    }
}

TEST_F(SequenceTest, SequenceInsideSpawnInsideSequence) {
    auto* spawn = Spawn::create(
        MoveBy::create(1, {0, 20}),
        Sequence::create(mark("a"), MoveBy::create(0.5f, {10, 0}), mark("b"), nullptr), nullptr);
    node_->runAction(Sequence::create(spawn, mark("c"), nullptr));
    // "b" fires at 0.5 s, when the vertical move is half done at 10. The inner sequence then holds
    // x at 10 until the spawn ends at 1 s, which lets "c" fire at 10,20.
    frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"a@0,0", "b@10,10", "c@10,20"}));
}

}  // namespace
}  // namespace actions_test
