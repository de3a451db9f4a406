#pragma once
// What the menu screens' tests share: a headless harness over pictures of chosen sizes, the game
// state back at its load values around each test, and small look-ups in recorded event lines.

#include "MenuTestAssets.h"
#include "app/GameState.h"
#include "app/MessageBridge.h"

#include <engine/base/Director.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quillamore::testing {

using Lines = std::vector<std::string>;

inline bool contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline std::size_t countMentioning(const Lines& lines, const std::string& text) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

class MenuScreenTest : public ::testing::Test {
protected:
    explicit MenuScreenTest(const std::vector<TestPicture>& pictures) : assets_(pictures) {}

    void SetUp() override {
        restoreGameStateAtLoad();
        MessageBridge::removeAll();
        engine::Harness::Options options;
        options.assetFolder = assets_.folder();
        harness_ = std::make_unique<engine::Harness>(options);
    }
    void TearDown() override {
        MessageBridge::removeAll();
        harness_.reset();
        restoreGameStateAtLoad();
    }

    engine::Harness& harness() { return *harness_; }
    std::string runningClass() const {
        return engine::Director::getInstance()->getRunningScene()->layerClassName();
    }
    // The host's "one screen back" message, and the frames it takes to arrive and act.
    void sendHostBack() {
        MessageBridge::receive(R"({"calling_method_name":"ChangeLabelSelector"})");
        harness().step(2);
    }

    MenuTestAssets assets_;
    std::unique_ptr<engine::Harness> harness_;
};

}  // namespace quillamore::testing
