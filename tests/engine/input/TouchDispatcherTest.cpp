/*
 * Tests the dispatcher that hands touches to registered handlers: targeted ones get touches singly
 * and may claim them, standard ones then get what is left as a batch. Fake handlers write each
 * call to a shared log, so comparing it checks both who was called and in what order. The last
 * four tests change the registrations from inside a begin call, some through the hook of the
 * targeted fake, to pin down what a dispatch in progress does about it.
 */
#include <engine/base/AutoreleasePool.h>
#include <engine/input/Touch.h>
#include <engine/input/TouchDispatcher.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Claims the touches whose id is in `claims`; every call is written to the log as "name phase id".
class FakeTargeted : public TargetedTouchDelegate {
public:
    // The log is held by reference so that several fakes can write to one sequence; it has to
    // outlive them.
    FakeTargeted(std::string name, Log& log, std::vector<int> claims = {})
        : name_(std::move(name)), log_(log), claims_(std::move(claims)) {}
    bool touchBegan(Touch* touch) override {
        note("began", touch);
        // Runs after the entry is written and before the claim is worked out, so a hook may
        // unregister this fake but must not destroy it.
        if (onBegan) onBegan(touch);
        return std::find(claims_.begin(), claims_.end(), touch->getID()) != claims_.end();
    }
    void touchMoved(Touch* touch) override { note("moved", touch); }
    void touchEnded(Touch* touch) override { note("ended", touch); }
    void touchCancelled(Touch* touch) override { note("cancelled", touch); }

    std::function<void(Touch*)> onBegan;

private:
    void note(const char* phase, const Touch* touch) {
        log_.push_back(name_ + " " + phase + " " + std::to_string(touch->getID()));
    }
    std::string name_;
    Log& log_;
    std::vector<int> claims_;
};

// Writes "name phase id,id…".
class FakeStandard : public StandardTouchDelegate {
public:
    FakeStandard(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void touchesBegan(const std::vector<Touch*>& touches) override { note("began", touches); }
    void touchesMoved(const std::vector<Touch*>& touches) override { note("moved", touches); }
    void touchesEnded(const std::vector<Touch*>& touches) override { note("ended", touches); }
    void touchesCancelled(const std::vector<Touch*>& touches) override { note("cancelled", touches); }

private:
    // Writes one entry for a whole batch: touches 1 and 2 give "layer began 1,2", so the log also
    // shows how touches were grouped.
    void note(const char* phase, const std::vector<Touch*>& touches) {
        std::string ids;
        for (const Touch* touch : touches) {
            if (!ids.empty()) ids += ',';
            ids += std::to_string(touch->getID());
        }
        log_.push_back(name_ + " " + phase + " " + ids);
    }
    std::string name_;
    Log& log_;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::current().drain(); }

    // Each helper sends a batch of one touch; tests that need several fingers at once call the
    // dispatcher directly.
    void began(int id, Vec2 at = {}) { dispatcher.touchesBegan({{id, at}}); }
    void moved(int id, Vec2 at = {}) { dispatcher.touchesMoved({{id, at}}); }
    void ended(int id, Vec2 at = {}) { dispatcher.touchesEnded({{id, at}}); }

    TouchDispatcher dispatcher;
    Log log;
};

TEST_F(TouchDispatcherTest, TargetedGoFirstByPriorityThenStandardByPriority) {
    FakeTargeted late("t5-first-registered", log), later("t5-second-registered", log), early("t-10", log);
    FakeStandard s0("s0", log), sMinus3("s-3", log);
    // The registration order differs from the expected call order, so only sorting by priority can
    // produce the log below.
    dispatcher.addStandardDelegate(&s0, 0);
    // Swallowing is on, but it takes effect only with a claim, and these fakes claim nothing, so
    // the touch reaches everyone.
    dispatcher.addTargetedDelegate(&late, 5, true);
    dispatcher.addStandardDelegate(&sMinus3, -3);
    dispatcher.addTargetedDelegate(&early, -10, true);
    dispatcher.addTargetedDelegate(&later, 5, true);

    began(1);
    // Among equal priorities the later registration goes first.
    EXPECT_EQ(log, (Log{"t-10 began 1", "t5-second-registered began 1", "t5-first-registered began 1",
                        "s-3 began 1", "s0 began 1"}));
}

TEST_F(TouchDispatcherTest, ClaimingAndSwallowingDecideWhoSeesEachPhase) {
    struct Case {
        bool claims, swallows;
        Log expected;
    };
    const Case cases[] = {
        // Not claimed: the targeted handler sees only the begin, swallowing or not.
        {false, true, {"t began 1", "after began 1", "s began 1", "s moved 1", "s ended 1"}},
        // Claimed without swallowing: everyone keeps seeing the touch.
        {true,
         false,
         {"t began 1", "after began 1", "s began 1", "t moved 1", "s moved 1", "t ended 1", "s ended 1"}},
        // Claimed and swallowed: nobody after the claimer sees any phase.
        {true, true, {"t began 1", "t moved 1", "t ended 1"}},
    };
    for (const Case& c : cases) {
        Log caseLog;
        TouchDispatcher fresh;
        FakeTargeted claimer("t", caseLog, c.claims ? std::vector{1} : std::vector<int>{});
        FakeTargeted after("after", caseLog);
        FakeStandard standard("s", caseLog);
        fresh.addTargetedDelegate(&claimer, 0, c.swallows);
        // Priority 1 puts it behind the claimer. It claims nothing, so if it sees a touch at all
        // it sees only the begin.
        fresh.addTargetedDelegate(&after, 1, false);
        fresh.addStandardDelegate(&standard, 0);
        fresh.touchesBegan({{1, {}}});
        fresh.touchesMoved({{1, {}}});
        fresh.touchesEnded({{1, {}}});
        EXPECT_EQ(caseLog, c.expected) << "claims " << c.claims << " swallows " << c.swallows;
    }
}

TEST_F(TouchDispatcherTest, StandardHandlersGetOnlyTheTouchesNobodySwallowed) {
    // Claims touch 1 but not 2, so one batch is split: it swallows 1 and leaves 2 for the layer.
    FakeTargeted menu("menu", log, {1});
    FakeStandard layer("layer", log);
    dispatcher.addTargetedDelegate(&menu, -128, true);
    dispatcher.addStandardDelegate(&layer, 0);

    dispatcher.touchesBegan({{1, {}}, {2, {}}});
    dispatcher.touchesMoved({{1, {}}, {2, {}}});
    // A cancel follows the claim just as an end would: 1 goes to the menu alone, 2 to the layer
    // alone.
    dispatcher.touchesCancelled({{1, {}}, {2, {}}});
    EXPECT_EQ(log, (Log{"menu began 1", "menu began 2", "layer began 2", "menu moved 1", "layer moved 2",
                        "menu cancelled 1", "layer cancelled 2"}));
}

TEST_F(TouchDispatcherTest, TouchKeepsItsHistoryAcrossPhasesUntilItEnds) {
    struct Seen {
        // Copied as values during the call, since a later phase changes what the touch reports.
        Vec2 location, previous, start, delta;
    };
    std::vector<Seen> seen;
    class Watcher : public StandardTouchDelegate {
    public:
        explicit Watcher(std::vector<Seen>& s) : seen(s) {}
        void touchesBegan(const std::vector<Touch*>& t) override { note(t); }
        void touchesMoved(const std::vector<Touch*>& t) override { note(t); }
        void touchesEnded(const std::vector<Touch*>& t) override { note(t); }
        void touchesCancelled(const std::vector<Touch*>& t) override { note(t); }
        void note(const std::vector<Touch*>& t) {
            for (Touch* touch : t)
                seen.push_back({touch->getLocation(), touch->getPreviousLocation(), touch->getStartLocation(),
                                touch->getDelta()});
        }
        std::vector<Seen>& seen;
    } watcher(seen);
    dispatcher.addStandardDelegate(&watcher, 0);

    began(7, {10, 20});
    moved(7, {15, 30});
    moved(8, {99, 99});  // never began: ignored
    ended(7, {16, 28});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].location, Vec2(10, 20));
    EXPECT_EQ(seen[0].delta, Vec2(0, 0));
    EXPECT_EQ(seen[1].previous, Vec2(10, 20));
    // Delta is measured from the previous phase, (15 - 10, 30 - 20), while start stays at the
    // begin.
    EXPECT_EQ(seen[1].delta, Vec2(5, 10));
    EXPECT_EQ(seen[2].location, Vec2(16, 28));
    EXPECT_EQ(seen[2].previous, Vec2(15, 30));
    EXPECT_EQ(seen[2].start, Vec2(10, 20));
    EXPECT_EQ(dispatcher.activeTouchCount(), 0u);

    // After the end the id is free again: a move for it reaches nobody.
    moved(7, {1, 1});
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TouchDispatcherTest, FingerThatBeginsAgainWithoutAnEndIsCancelledFirst) {
    FakeTargeted menu("menu", log, {1});
    FakeStandard layer("layer", log);
    dispatcher.addTargetedDelegate(&menu, 0, true);
    dispatcher.addStandardDelegate(&layer, 0);
    dispatcher.touchesBegan({{1, {}}, {2, {}}});
    log.clear();

    began(1, {5, 5});
    // The cancel goes to the menu alone, which had claimed and swallowed the old touch; the layer
    // never heard of touch 1.
    EXPECT_EQ(log, (Log{"menu cancelled 1", "menu began 1"}));
    // The new touch 1 replaces the old one and touch 2 is left as it was, so the count stays 2
    // rather than 3.
    EXPECT_EQ(dispatcher.activeTouchCount(), 2u);
}

TEST_F(TouchDispatcherTest, ChangesDuringADispatchWaitForItsEnd) {
    FakeTargeted first("first", log), removed("removed", log), added("added", log);
    FakeStandard standard("s", log);
    dispatcher.addTargetedDelegate(&first, 0, false);
    dispatcher.addTargetedDelegate(&removed, 1, false);
    dispatcher.addStandardDelegate(&standard, 0);
    bool sawDispatching = false;
    first.onBegan = [&](Touch*) {
        sawDispatching = dispatcher.isDispatching();
        dispatcher.removeDelegate(&removed);
        dispatcher.addTargetedDelegate(&added, 2, false);
        // The list itself is unchanged until the dispatch ends, so the count still stands for
        // first and removed.
        EXPECT_EQ(dispatcher.targetedHandlerCount(), 2u);
        // Keeps the second begin from repeating the changes. It comes last because clearing the
        // hook destroys the closure being run.
        first.onBegan = nullptr;
    };

    began(1);
    EXPECT_TRUE(sawDispatching);
    EXPECT_FALSE(dispatcher.isDispatching());
    // Though still in the list, removed is already passed over, and added has to wait for the next
    // touch.
    EXPECT_EQ(log, (Log{"first began 1", "s began 1"}));

    log.clear();
    began(2);
    EXPECT_EQ(log, (Log{"first began 2", "added began 2", "s began 2"}));
}

TEST_F(TouchDispatcherTest, RemovingEveryoneMidDispatchStopsTheRestAtOnce) {
    FakeTargeted first("first", log), second("second", log);
    FakeStandard standard("s", log);
    dispatcher.addTargetedDelegate(&first, 0, false);
    dispatcher.addTargetedDelegate(&second, 1, false);
    dispatcher.addStandardDelegate(&standard, 0);
    first.onBegan = [&](Touch*) { dispatcher.removeAllDelegates(); };

    began(1);
    // The standard handler is dropped as well, although its round had not begun.
    EXPECT_EQ(log, (Log{"first began 1"}));
    EXPECT_EQ(dispatcher.targetedHandlerCount(), 0u);
    EXPECT_EQ(dispatcher.standardHandlerCount(), 0u);
}

TEST_F(TouchDispatcherTest, HandlerThatUnregistersWhileClaimingGetsNoLaterPhases) {
    FakeTargeted quitter("quitter", log, {1});
    dispatcher.addTargetedDelegate(&quitter, 0, true);
    // Runs before the fake returns its claim, so the claim arrives from a handler that has already
    // asked to be removed.
    quitter.onBegan = [&](Touch*) { dispatcher.removeDelegate(&quitter); };
    FakeStandard standard("s", log);
    dispatcher.addStandardDelegate(&standard, 0);

    began(1);
    ended(1);
    // It swallowed the begin it claimed, but holds no claim afterwards.
    EXPECT_EQ(log, (Log{"quitter began 1", "s ended 1"}));
}

// A reference-counted handler that drops the last reference to itself while handling a touch.
class SelfDestroying : public Ref, public TargetedTouchDelegate {
public:
    SelfDestroying(TouchDispatcher& d, Log& log) : dispatcher_(d), log_(log) {}
    ~SelfDestroying() override {
        // The registration holds no reference, so the handler has to take itself off before its
        // memory goes. Here that happens in the middle of a dispatch.
        dispatcher_.removeDelegate(this);
        log_.push_back("destroyed");
    }
    bool touchBegan(Touch*) override {
        // Gives up the creator's reference, the only lasting one. Writing to log_ afterwards
        // relies on the dispatcher holding a reference of its own until this call returns.
        release();
        log_.push_back("still alive after release");
        return false;
    }
    void touchMoved(Touch*) override {}
    void touchEnded(Touch*) override {}
    void touchCancelled(Touch*) override {}

private:
    TouchDispatcher& dispatcher_;
    Log& log_;
};

TEST_F(TouchDispatcherTest, HandlerIsKeptAliveForTheLengthOfItsOwnCall) {
    auto* handler = new SelfDestroying(dispatcher, log);
    dispatcher.addTargetedDelegate(handler, 0, false);
    FakeStandard standard("s", log);
    dispatcher.addStandardDelegate(&standard, 0);

    began(1);
    // The handler is destroyed after its begin has returned and before the standard round, so the
    // extra reference ends with the call itself and not with the whole dispatch.
    EXPECT_EQ(log, (Log{"still alive after release", "destroyed", "s began 1"}));
    EXPECT_EQ(dispatcher.targetedHandlerCount(), 0u);
}

}  // namespace
}  // namespace engine
