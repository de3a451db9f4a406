/*
 * Checks the start screen after start-up at 640 by 960: the background's layout, the back key and
 * the host message that rebuilds the scene. Tests act through the harness or the bridge, step
 * frames, then read the running scene and recorded events.
 */
#include "AppTestSupport.h"
#include "app/MessageBridge.h"
#include "app/RendererInit.h"
#include "app/StartScreen.h"

#include <engine/base/Director.h>
#include <engine/scene/Node.h>
#include <engine/scene/Scene.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillamore {
namespace {

using Lines = std::vector<std::string>;

class StartScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        rendererInit(640, 960);
        process_.harness().step();
        // Drops what start-up recorded, so the exact line lists below hold only what the test
        // causes.
        process_.harness().events().clear();
    }
    engine::Harness& harness() { return process_.harness(); }
    engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

    // GoogleTest builds a new fixture for each test, so this exists before SetUp runs.
    testing::FreshProcess process_;
};

TEST_F(StartScreenTest, ShowsTheBackgroundFullScaledAtTheCentre) {
    engine::Node* background = harness().findByImage(StartScreen::kBackground);
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(background->getPosition().x, 160);
    EXPECT_FLOAT_EQ(background->getPosition().y, 240);
    // The axes scale separately, about 0.417 across and 0.469 down; the centre (160, 240) is half
    // of 320 by 480.
    EXPECT_FLOAT_EQ(background->getScaleX(), 320.0f / 768);
    EXPECT_FLOAT_EQ(background->getScaleY(), 480.0f / 1024);
}

TEST_F(StartScreenTest, BackKeyOnlyCallsTheHost) {
    engine::Scene* scene = runningScene();
    harness().backKey();
    harness().step();
    EXPECT_EQ(harness().events().lines("host"), Lines{"host\tgetInstance"});
    EXPECT_EQ(runningScene(), scene);
}

TEST_F(StartScreenTest, HostBackMessageRebuildsTheFirstScene) {
    engine::Scene* scene = runningScene();
    MessageBridge::receive(R"({"calling_method_name":"ChangeLabelSelector"})");
    harness().step(2);

    ASSERT_NE(runningScene(), nullptr);
    EXPECT_NE(runningScene(), scene);
    EXPECT_EQ(runningScene()->layerClassName(), "StartScreen");
    // Compares the whole list, so a second stop or another audio line also fails.
    EXPECT_EQ(harness().events().lines("audio"), Lines{"audio\tstopall"});
    EXPECT_TRUE(testing::containsLine(harness().events().lines("log"), "log\tTested OK"));
    // The new screen replaced the old registration instead of adding a second one.
    EXPECT_EQ(MessageBridge::registrationCount(), 1u);
}

}  // namespace
}  // namespace quillamore
