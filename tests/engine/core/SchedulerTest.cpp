/*
 * Checks when the scheduler calls timers, per-frame updates and queued tasks. Most tests use a
 * scheduler of their own and feed it frames of 1/60 s through update, then compare the number or
 * order of calls. Several change the scheduler from inside a call-back, which must not upset the
 * frame in progress. The last test goes through the director, whose tick drives the timers of
 * nodes.
 */
#include <engine/base/Director.h>
#include <engine/base/Scheduler.h>
#include <engine/scene/Node.h>
#include <engine/scene/Scene.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

class SchedulerTest : public ::testing::Test {
protected:
    void TearDown() override { Director::destroyInstance(); }
    Scheduler scheduler;
    void frames(int n) {
        for (int i = 0; i < n; ++i) scheduler.update(kFrame);
    }
};

// Times are in seconds. An interval of 0 means every frame, and repeat counts the calls after the
// first one, so 0 fires once.
struct Case {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    int expectedFires;
};

TEST_F(SchedulerTest, IntervalsRepeatsAndDelaysFireOnTheExpectedFrames) {
    // A delay takes the place of the first interval: 0.5 s after 1.0 s fires at 1.0 and 1.5 s,
    // twice in 90 frames. In the last case the calls come at 2.0, 4.5 and 7.0 s, three in 420
    // frames. Without a delay the first call waits one whole interval, so 59 frames hold only the
    // call at 0.5 s.
    const Case cases[] = {
        {"every frame", 0, Scheduler::kRepeatForever, 0, 10, 10},
        {"every 0.5 s for 1 s", 0.5f, Scheduler::kRepeatForever, 0, 60, 2},
        {"every 0.5 s, just short of the second", 0.5f, Scheduler::kRepeatForever, 0, 59, 1},
        {"first after 1.0 s then every 0.5 s", 0.5f, Scheduler::kRepeatForever, 1.0f, 90, 2},
        {"once after 1.0 s", 0, 0, 1.0f, 600, 1},
        {"once, just before its delay", 0, 0, 1.0f, 59, 0},
        {"repeat 2 means three calls", 0.1f, 2, 0, 600, 3},
        {"every 2.5 s after 2.0 s", 2.5f, Scheduler::kRepeatForever, 2.0f, 60 * 7, 3},
    };
    for (const Case& c : cases) {
        Scheduler s;
        int fires = 0;
        s.schedule([&](float) { ++fires; }, nullptr, "t", c.interval, c.repeat, c.delay, false);
        for (int i = 0; i < c.frames; ++i) s.update(kFrame);
        EXPECT_EQ(fires, c.expectedFires) << c.name;
    }
}

TEST_F(SchedulerTest, ReschedulingOnlyChangesTheInterval) {
    int fires = 0;
    scheduler.schedule([&](float) { ++fires; }, nullptr, "t", 1.0f, Scheduler::kRepeatForever, 0, false);
    // The same target and key name the same timer. It keeps its first call-back and takes the new
    // interval, so one second gives 2; had the call-back been replaced, it would give 200.
    scheduler.schedule([&](float) { fires += 100; }, nullptr, "t", 0.5f, Scheduler::kRepeatForever, 0, false);
    EXPECT_EQ(scheduler.timerCount(), 1u);
    frames(60);
    EXPECT_EQ(fires, 2);
}

TEST_F(SchedulerTest, PausedTargetsStandStillAndResumeWhereTheyWere) {
    Node* target = Node::create();
    int fires = 0;
    scheduler.schedule([&](float) { ++fires; }, target, "t", 0.5f, Scheduler::kRepeatForever, 0, false);
    // 20 frames before the pause and 10 after it make up the 0.5 s; the 600 in between do not
    // count.
    frames(20);
    scheduler.pauseTarget(target);
    frames(600);
    EXPECT_EQ(fires, 0);
    scheduler.resumeTarget(target);
    frames(10);
    EXPECT_EQ(fires, 1);
    // A timer added for a paused target starts paused.
    scheduler.pauseTarget(target);
    int other = 0;
    scheduler.schedule([&](float) { ++other; }, target, "u", 0, Scheduler::kRepeatForever, 0, false);
    frames(5);
    EXPECT_EQ(other, 0);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndScheduleOthers) {
    int a = 0, b = 0;
    scheduler.schedule(
        [&](float) {
            ++a;
            // The call-back goes on using its captures after taking itself off, so the scheduler
            // has to keep it alive until it returns.
            scheduler.unschedule(nullptr, "a");
            scheduler.schedule([&](float) { ++b; }, nullptr, "b", 0, Scheduler::kRepeatForever, 0, false);
        },
        nullptr, "a", 0, Scheduler::kRepeatForever, 0, false);
    frames(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);  // added during frame 1, first runs in frame 2
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimers) {
    std::vector<int> order;
    scheduler.schedule([&](float) { order.push_back(3); }, nullptr, "t", 0, Scheduler::kRepeatForever, 0,
                       false);
    // Added in the reverse of the expected order, so only the priorities can put -5 before 5 and
    // both before the timer.
    scheduler.scheduleUpdate([&](float) { order.push_back(2); }, Node::create(), 5, false);
    scheduler.scheduleUpdate([&](float) { order.push_back(1); }, nullptr, -5, false);
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(SchedulerTest, UpdateAddedDuringAFrameRunsFromTheNextInPriorityOrder) {
    std::vector<char> order;
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* late = Node::create();
    scheduler.scheduleUpdate([&](float) { order.push_back('a'); }, a, 0, false);
    scheduler.scheduleUpdate(
        [&](float) {
            order.push_back('b');
            // It has the priority of a and was added after it, so from frame 2 on it runs between
            // a and b. It must not run in frame 1, where that place has already been passed.
            scheduler.scheduleUpdate([&](float) { order.push_back('L'); }, late, 0, false);
        },
        b, 1, false);
    scheduler.scheduleUpdate([&](float) { order.push_back('c'); }, c, 1, false);
    frames(2);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c', 'a', 'L', 'b', 'c'}));
}

TEST_F(SchedulerTest, TasksFromOtherThreadsRunOnTheEngineThreadAtTheNextFrame) {
    std::thread::id ranOn;
    std::thread poster([&] { scheduler.performInEngineThread([&] { ranOn = std::this_thread::get_id(); }); });
    // Waiting for the thread makes sure that the task is queued and that nothing else touches
    // ranOn during the checks.
    poster.join();
    // A default id stands for no thread, so the task has not run yet, not even on the thread that
    // posted it.
    EXPECT_EQ(ranOn, std::thread::id());
    scheduler.runQueuedTasks();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(SchedulerTest, NodeMayRemoveItselfFromItsOwnTimer) {
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    Node* node = Node::create();
    scene->addChild(node);
    director->runWithScene(scene);
    director->tick(kFrame);
    int fires = 0;
    // The node is captured by value, as a pointer that adds no reference. Removing it may drop the
    // scene's hold on the node while its own timer is still being called.
    node->schedule(
        [&, node](float) {
            ++fires;
            node->removeFromParent();
        },
        "bye", 0, Scheduler::kRepeatForever, 0);
    // Five ticks but one call: leaving the scene also ends the node's timers.
    for (int i = 0; i < 5; ++i) director->tick(kFrame);
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace engine
