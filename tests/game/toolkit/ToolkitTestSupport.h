#pragma once
// A headless engine with one bare scene already running, and small probes for call-backs.

#include <engine/base/Director.h>
#include <engine/scene/Node.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

namespace toolkit_testing {

class RunningSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        harness_.step();
    }

    // A plain node that runs in the scene, so its actions and timers advance.
    engine::Node* addRunningNode() {
        engine::Node* node = engine::Node::create();
        scene_->addChild(node);
        return node;
    }

    engine::Harness harness_;
    engine::Scene* scene_ = nullptr;
};

// Counts the calls of the call-back shapes the facades take.
class CallProbe : public engine::Node {
public:
    void ping() { ++pings; }
    void fire(float) { ++fires; }

    int pings = 0;
    int fires = 0;
};

}  // namespace toolkit_testing
