/*
 * Checks the timer facade by counting how often probes are called while the harness steps frames
 * of a sixtieth of a second. A probe is first added to the running scene so that its timers
 * advance, then scheduled, and its counter is read after a known number of frames.
 */
#include "ToolkitTestSupport.h"
#include "toolkit/AISTimer.h"

namespace {

using toolkit_testing::CallProbe;

class TimerTest : public toolkit_testing::RunningSceneTest {};

TEST_F(TimerTest, ScheduleOnceFiresOnceAfterItsDelay) {
    CallProbe* probe = engine::createAutoreleased<CallProbe>();
    scene_->addChild(probe);
    AISTimer::AISScheduleOnce(probe, schedule_selector(CallProbe::fire), 0.5f);

    // Half a second is 30 frames, so the call must not have come after 29 and must come with the
    // next one.
    harness_.step(29);
    EXPECT_EQ(probe->fires, 0);
    harness_.step();
    EXPECT_EQ(probe->fires, 1);
    harness_.step(180);
    EXPECT_EQ(probe->fires, 1);
    EXPECT_FALSE(probe->isScheduled(schedule_selector(CallProbe::fire)));
}

// Adds the per-frame update to the probe and keeps the last time step, which tells a scheduled
// call from a direct one.
class UpdateProbe : public CallProbe {
public:
    void update(float dt) override {
        ++updates;
        lastDt = dt;
    }
    int updates = 0;
    float lastDt = 0;
};

TEST_F(TimerTest, ScheduleFormsFireEveryFrameEveryIntervalOrACountedNumberOfTimes) {
    CallProbe* everyFrame = engine::createAutoreleased<CallProbe>();
    CallProbe* everyTenth = engine::createAutoreleased<CallProbe>();
    CallProbe* counted = engine::createAutoreleased<CallProbe>();
    for (CallProbe* probe : {everyFrame, everyTenth, counted}) scene_->addChild(probe);
    AISTimer::AISSchedule(everyFrame, schedule_selector(CallProbe::fire));
    AISTimer::AISSchedule(everyTenth, schedule_selector(CallProbe::fire), 0.1f);
    // Twice more after the first call, which comes after half a second, then every 0.25 s.
    AISTimer::AISSchedule(counted, schedule_selector(CallProbe::fire), 0.25f, 2, 0.5f);

    harness_.step(60);
    EXPECT_EQ(everyFrame->fires, 60);
    // 0.1 s is 6 frames, and 60 / 6 = 10.
    EXPECT_EQ(everyTenth->fires, 10);
    // The calls come at 0.5, 0.75 and 1.0 s, the last of them with frame 60. The repeat count of 2
    // does not include the first call.
    EXPECT_EQ(counted->fires, 3);
    harness_.step(120);
    EXPECT_EQ(counted->fires, 3);
    EXPECT_FALSE(counted->isScheduled(schedule_selector(CallProbe::fire)));

    AISTimer::AISUnschedule(everyFrame, schedule_selector(CallProbe::fire));
    AISTimer::AISUnscheduleAllSelectors(everyTenth);
    // Taken after unscheduling, so any later call shows as a difference.
    const int frames = everyFrame->fires, tenths = everyTenth->fires;
    harness_.step(30);
    EXPECT_EQ(everyFrame->fires, frames);
    EXPECT_EQ(everyTenth->fires, tenths);
}

TEST_F(TimerTest, PauseHoldsTimersAndActionsUntilResumed) {
    CallProbe* probe = engine::createAutoreleased<CallProbe>();
    scene_->addChild(probe);
    AISTimer::AISSchedule(probe, schedule_selector(CallProbe::fire));
    AISTimer::AISPauseSchedulerAndActions(probe);
    harness_.step(10);
    EXPECT_EQ(probe->fires, 0);
    AISTimer::AISResumeSchedulerAndActions(probe);
    harness_.step(10);
    // Ten calls, not twenty: the frames spent paused are not made up for.
    EXPECT_EQ(probe->fires, 10);
}

TEST_F(TimerTest, UpdateIsScheduledEveryFrameOrCalledOnce) {
    UpdateProbe* probe = engine::createAutoreleased<UpdateProbe>();
    scene_->addChild(probe);
    AISTimer::AISScheduleUpdate(probe);
    harness_.step(5);
    EXPECT_EQ(probe->updates, 5);
    EXPECT_FLOAT_EQ(probe->lastDt, engine::Harness::kFrame);
    AISTimer::AISUnscheduleUpdate(probe);
    harness_.step(5);
    EXPECT_EQ(probe->updates, 5);
    // Calls update at once with the given time, without a frame and although the probe is no
    // longer scheduled.
    AISTimer::AISUpdate(probe, 0.75f);
    EXPECT_EQ(probe->updates, 6);
    EXPECT_FLOAT_EQ(probe->lastDt, 0.75f);
}

}  // namespace
