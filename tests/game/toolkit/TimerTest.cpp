#include "ToolkitTestSupport.h"
#include "toolkit/AISTimer.h"

namespace {

using toolkit_testing::CallProbe;

class TimerTest : public toolkit_testing::RunningSceneTest {};

TEST_F(TimerTest, ScheduleOnceFiresOnceAfterItsDelay) {
    CallProbe* probe = engine::createAutoreleased<CallProbe>();
    scene_->addChild(probe);
    AISTimer::AISScheduleOnce(probe, schedule_selector(CallProbe::fire), 0.5f);

    harness_.step(29);
    EXPECT_EQ(probe->fires, 0);
    harness_.step();
    EXPECT_EQ(probe->fires, 1);
    harness_.step(180);
    EXPECT_EQ(probe->fires, 1);
    EXPECT_FALSE(probe->isScheduled(schedule_selector(CallProbe::fire)));
}

}  // namespace
