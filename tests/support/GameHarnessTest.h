#pragma once
// The start every test of the game's screens shares: the game state back at its load values and no
// host listener left from an earlier test, a headless run over an art folder, and the same undone
// after the test.

#include "app/GameState.h"
#include "app/MessageBridge.h"

#include <engine/base/Director.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quillamore::testing {

class GameHarnessTest : public ::testing::Test {
protected:
    // Any earlier run ends first, so the new one starts from the load values too.
    void startHarness(const std::string& assetFolder) {
        harness_.reset();
        restoreGameStateAtLoad();
        MessageBridge::removeAll();
        engine::Harness::Options options;
        options.assetFolder = assetFolder;
        harness_ = std::make_unique<engine::Harness>(options);
    }
    void TearDown() override {
        MessageBridge::removeAll();
        harness_.reset();
        restoreGameStateAtLoad();
    }

    engine::Harness& harness() { return *harness_; }
    // The running screen's layer class, or nothing before the first scene.
    std::string runningClass() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene ? scene->layerClassName() : std::string();
    }
    // The host's "one screen back" message, and the frames it takes to arrive and act.
    void sendHostBack() {
        MessageBridge::receive(R"({"calling_method_name":"ChangeLabelSelector"})");
        harness().step(2);
    }

    std::unique_ptr<engine::Harness> harness_;
};

}  // namespace quillamore::testing
