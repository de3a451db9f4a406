/*
 * Checks a progress bar whose picture depends on the range its percentage falls in, and the helper
 * that builds a bar with a single range. Ranges are registered with addState; afterwards each
 * change of percentage, set directly or by a running action, looks for the matching range and
 * swaps the sprite when another one is entered. Tests read the state id, the picture name and the
 * sprite pointer to tell a real swap from a kept picture.
 */
#include "ToolkitTestSupport.h"
#include "toolkit/AISProgressBar.h"
#include "toolkit/AISProgressTimerMulti.h"

#include <engine/actions/ProgressActions.h>

namespace {

class ProgressBarTest : public toolkit_testing::RunningSceneTest {
protected:
    // Red up to 30, yellow 31 to 70, green from 71; nothing between 70 and 71.
    AISProgressTimerMulti* makeGauge() {
        AISProgressTimerMulti* gauge = AISProgressTimerMulti::create("gauge_red.png");
        gauge->addState(0, 30, "gauge_red.png", 1);
        gauge->addState(31, 70, "gauge_yellow.png", 2);
        gauge->addState(71, 100, "gauge_green.png", 3);
        return gauge;
    }
};

TEST_F(ProgressBarTest, PictureIsSwappedWhenThePercentageLeavesTheCurrentRange) {
    AISProgressTimerMulti* gauge = makeGauge();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->getType(), engine::ProgressTimer::Type::Bar);
    // No percentage has been set yet; the bar starts at 0, which lies in the first range, 0 to 30.
    EXPECT_EQ(gauge->currentStateId(), 1);

    struct Case {
        float percentage;
        int state;
        const char* picture;
        bool newSprite;
    };
    // Order matters, since each row starts from the state the row before it left. The row at 70.5
    // falls between 70 and 71, so the state becomes -1 while the yellow sprite stays, and 100 then
    // brings in green.
    const Case cases[] = {
        {30, 1, "gauge_red.png", false},         // the range includes its end
        {50, 2, "gauge_yellow.png", true},       //
        {31, 2, "gauge_yellow.png", false},      // within the range: the same sprite stays
        {70.5f, -1, "gauge_yellow.png", false},  // in no range: the last picture stays
        {100, 3, "gauge_green.png", true},      {10, 1, "gauge_red.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentage);
        // The pointer taken before the change shows whether the sprite object was replaced, which
        // the picture name alone cannot tell.
        engine::Sprite* before = gauge->getSprite();
        gauge->setPercentage(c.percentage);
        EXPECT_EQ(gauge->currentStateId(), c.state);
        EXPECT_EQ(gauge->imageName(), c.picture);
        EXPECT_EQ(gauge->getSprite() != before, c.newSprite);
    }
}

TEST_F(ProgressBarTest, ProgressActionsSwapThePictureOnTheWay) {
    AISProgressTimerMulti* gauge = makeGauge();
    scene_->addChild(gauge);
    // One second is 60 steps, so 15 steps reach 25 (red), 30 reach 50 (yellow) and 60 reach 100
    // (green). The action must go through the same range check as a direct call.
    gauge->runAction(engine::ProgressTo::create(1.0f, 100));
    harness_.step(15);  // 25 %
    EXPECT_EQ(gauge->imageName(), "gauge_red.png");
    harness_.step(15);  // 50 %
    EXPECT_EQ(gauge->imageName(), "gauge_yellow.png");
    harness_.step(30);
    EXPECT_EQ(gauge->imageName(), "gauge_green.png");
    EXPECT_FLOAT_EQ(gauge->getPercentage(), 100);
}

TEST_F(ProgressBarTest, AddProgressBarTurnsOneStateBarAtTheMeanScale) {
    AISProgressTimerMulti* bar =
        AISProgressBar::addProgressBar("energy.png", 0, 100, 40, engine::Vec2(50, 60));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), nullptr);
    EXPECT_FLOAT_EQ(bar->getRotation(), 90);
    // Both axes get the same factor: (0.41667 + 0.46875) / 2, about 0.4427.
    const float mean = (320.0f / 768 + 480.0f / 1024) / 2;
    EXPECT_FLOAT_EQ(bar->getScaleX(), mean);
    EXPECT_FLOAT_EQ(bar->getScaleY(), mean);
    EXPECT_EQ(bar->getPosition(), engine::Vec2(50, 60));
    EXPECT_FLOAT_EQ(bar->getPercentage(), 40);
    // The single range from 0 to 100 has id 0, so 0 is a valid state here and only -1 stands for
    // no range.
    EXPECT_EQ(bar->currentStateId(), 0);
    EXPECT_EQ(bar->imageName(), "energy.png");
    EXPECT_EQ(AISProgressBar::addProgressBar(nullptr, 0, 100, 40, engine::Vec2()), nullptr);
}

}  // namespace
