/*
 * Drives scene navigation through the real director and checks which scene runs, how deep the
 * stack is and in what order scenes live and die. Scenes append their enter, frame, exit, cleanup
 * and destruction to a journal shared with the fixture, and the tests compare that record or
 * search it. Most navigation calls are followed by a step before the checks. Tests that need a
 * scene already running call startWith first, which also empties the journal.
 */
#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// A scene that writes its life into a journal and notes each frame it gets.
class JournalScene : public engine::Scene {
public:
    static JournalScene* create(const std::string& name, Journal* journal) {
        return engine::createAutoreleased<JournalScene>(name, journal);
    }
    bool init(const std::string& name, Journal* journal) {
        // Both fields are set before the base init, because note dereferences the journal without
        // a null check.
        name_ = name;
        journal_ = journal;
        return engine::Scene::init();
    }
    // The destructor still writes, so the journal must outlive every scene that points to it.
    ~JournalScene() override { note("gone"); }

    void onEnter() override {
        engine::Scene::onEnter();
        // Noted after the base call, while exit and cleanup are noted before theirs.
        note("enter");
        // No interval is given, so the entry is written on each frame the scene receives; a paused
        // director therefore leaves no entries.
        schedule([this](float) { note("frame"); }, "frame");
    }
    void onExit() override {
        note("exit");
        engine::Scene::onExit();
    }
    void cleanup() override {
        note("cleanup");
        engine::Scene::cleanup();
    }

private:
    void note(const std::string& what) { journal_->push_back(name_ + " " + what); }

    std::string name_;
    Journal* journal_ = nullptr;
};

class NavigationTest : public ::testing::Test {
protected:
    engine::Director& director() { return *engine::Director::getInstance(); }

    JournalScene* startWith(const std::string& name) {
        // Goes straight to the director, so the starting state does not depend on the navigation
        // calls under test. The step lets the scene enter and get its first frame; clearing
        // afterwards leaves only what the test itself causes.
        JournalScene* scene = JournalScene::create(name, &journal_);
        director().runWithScene(scene);
        harness_.step();
        journal_.clear();
        return scene;
    }

    bool journalHas(const std::string& line) const {
        return std::find(journal_.begin(), journal_.end(), line) != journal_.end();
    }

    Journal journal_;  // outlives the harness, whose teardown still writes to it
    engine::Harness harness_;
};

TEST_F(NavigationTest, PresentViewRunsTheSceneWhenNothingRuns) {
    JournalScene* first = JournalScene::create("A", &journal_);
    AISNavigation::presentView(first);
    harness_.step();
    EXPECT_EQ(director().getRunningScene(), first);
    EXPECT_EQ(director().getSceneCount(), 1u);
}

TEST_F(NavigationTest, ReplacedSceneIsTornDownBeforeTheNewOnesFirstFrame) {
    startWith("A");
    JournalScene* next = JournalScene::create("B", &journal_);
    AISNavigation::presentView(next);
    harness_.step();

    // The whole journal is compared, so order counts: A is destroyed before B enters, and B gets
    // its first frame within the same step.
    EXPECT_EQ(journal_, (Journal{"A exit", "A cleanup", "A gone", "B enter", "B frame"}));
    // No transition scene stands between them.
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_EQ(director().getSceneCount(), 1u);
}

TEST_F(NavigationTest, TransitionKindsOutsideTheTableChangeNothing) {
    JournalScene* running = startWith("A");
    // The table ends at 33, the highest kind accepted by the next test, so 34 is the first value
    // past it and -1 lies below it.
    for (int kind : {34, 35, 1000, -1}) {
        SCOPED_TRACE(kind);
        // Counted anew for each kind, so a line logged for one kind cannot hide behind another.
        const std::size_t logLines = harness_.events().lines("log").size();
        AISNavigation::presentView(JournalScene::create("B", &journal_), kind, 1.0f);
        harness_.step(2);
        EXPECT_EQ(director().getRunningScene(), running);
        EXPECT_EQ(harness_.events().lines("log").size(), logLines) << "not even a log line";
    }
    // Single entries are searched for because A keeps adding frame entries while it runs, so the
    // journal is not empty here.
    EXPECT_FALSE(journalHas("A exit"));
    EXPECT_FALSE(journalHas("B enter"));
}

TEST_F(NavigationTest, TransitionKindsOfTheTableReplaceTheScene) {
    startWith("A");
    // The first, a middle and the last kind of the table. Each pass replaces the scene that the
    // pass before it left running.
    for (int kind : {0, 17, 33}) {
        SCOPED_TRACE(kind);
        JournalScene* next = JournalScene::create("kind " + std::to_string(kind), &journal_);
        AISNavigation::presentView(next, kind, 1.0f);
        harness_.step(60);  // the transition's second
        EXPECT_EQ(director().getRunningScene(), next);
        EXPECT_EQ(director().getSceneCount(), 1u);
    }
}

TEST_F(NavigationTest, PushPopAndPopToRootWalkTheStack) {
    JournalScene* root = startWith("A");
    JournalScene* second = JournalScene::create("B", &journal_);
    AISNavigation::pushView(second);
    // Pushed before any step, so two pushes within one frame must both count: A, B and C make
    // three.
    AISNavigation::pushView(JournalScene::create("C", &journal_));
    harness_.step();
    EXPECT_EQ(director().getSceneCount(), 3u);
    EXPECT_FALSE(journalHas("A cleanup")) << "a covered scene stays alive";

    AISNavigation::popView();
    harness_.step();
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_TRUE(journalHas("C gone"));

    AISNavigation::pushView(JournalScene::create("D", &journal_));
    harness_.step();
    // The stack holds A, B and D, so one call has to drop both the running D and the covered B.
    AISNavigation::popToRootView();
    harness_.step();
    EXPECT_EQ(director().getRunningScene(), root);
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_TRUE(journalHas("B gone"));
    EXPECT_TRUE(journalHas("D gone"));
}

TEST_F(NavigationTest, PauseStopsTimeResumeRestartsItEndStopsTheLoop) {
    startWith("A");
    AISNavigation::pause();
    harness_.step(5);
    EXPECT_TRUE(journal_.empty());

    AISNavigation::resume();
    // One step gives exactly one frame entry: the five paused steps are not made up for, and A
    // does not enter again.
    harness_.step();
    EXPECT_EQ(journal_, (Journal{"A frame"}));

    // No step follows, so the scene must have exited and been destroyed by the time end returns.
    AISNavigation::end();
    EXPECT_TRUE(director().isEnded());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_TRUE(journalHas("A exit"));
    EXPECT_TRUE(journalHas("A gone"));
}

}  // namespace
