/*
 * Checks how design coordinates map onto the window, and the helpers a screen's layer uses for its
 * language button, language popup, back key and the host's back message. The fixture runs an empty
 * layer in a live scene. Tests then call a helper on that layer, drive it with taps or bridge
 * messages, step frames, and judge the result from the node tree and the harness's event lines.
 * Bridge registrations outlive a single test, so they are cleared before and after each one.
 */
#include "MenuTestAssets.h"
#include "app/GameState.h"
#include "app/MessageBridge.h"
#include "screen/DesignSpace.h"
#include "screen/LanguageSelection.h"
#include "screen/SceneChrome.h"

#include <engine/base/Director.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Menu.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillamore {
namespace {

using Lines = std::vector<std::string>;

// The design screen is 768 by 1024, and each axis scales on its own: 320 / 768 = 0.416667 and 480
// / 1024 = 0.46875. The mean scale is their average, 0.442708.
TEST(DesignSpaceTest, MapsTheDesignScreenOntoTheWindow) {
    const DesignSpace space = DesignSpace::forWindow(engine::Size(320, 480));
    EXPECT_NEAR(space.scaleX, 0.416667, 1e-6);
    EXPECT_NEAR(space.scaleY, 0.46875, 1e-6);
    EXPECT_NEAR(space.meanScale, 0.442708, 1e-6);
    EXPECT_EQ(space.point(768, 1024), engine::Vec2(320, 480));
    EXPECT_EQ(space.point(384, 0), engine::Vec2(160, 0));
}

// A bare layer running alone in a scene, as every screen's layer does.
class ChromeTest : public ::testing::Test {
protected:
    ChromeTest() : assets_({{kLanguageButtonImage, 120, 120}}), harness_(options(assets_)) {
        restoreGameStateAtLoad();
        MessageBridge::removeAll();
        layer_ = runLayer();
    }
    // The destructor's body runs before the members are destroyed, so the registrations go while
    // the harness still exists.
    ~ChromeTest() override { MessageBridge::removeAll(); }

    static engine::Harness::Options options(const testing::MenuTestAssets& assets) {
        engine::Harness::Options o;
        o.assetFolder = assets.folder();
        return o;
    }
    engine::Layer* runLayer() {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        // Only the first scene may be started with runWithScene; once one is running, a new one
        // has to replace it.
        if (engine::Director::getInstance()->getRunningScene())
            engine::Director::getInstance()->replaceScene(scene);
        else
            engine::Director::getInstance()->runWithScene(scene);
        // A scene handed to the director takes over on a frame, so one is stepped before the layer
        // is used.
        harness_.step();
        return layer;
    }
    std::vector<LanguageSelection*> popups() const {
        std::vector<LanguageSelection*> found;
        for (engine::Node* child : layer_->getChildren())
            if (auto* popup = dynamic_cast<LanguageSelection*>(child)) found.push_back(popup);
        return found;
    }
    Lines lines(const char* kind) { return harness_.events().lines(kind); }

    // Declared before the harness because members are built in this order, and the harness options
    // read the asset folder.
    testing::MenuTestAssets assets_;
    engine::Harness harness_;
    engine::Layer* layer_ = nullptr;
};

TEST_F(ChromeTest, LanguageButtonSitsAtItsOffsetFromTheCentreAndTapsThrough) {
    int taps = 0;
    engine::MenuItemImage* item = addLanguageButton(layer_, 270, -300, [&taps] { ++taps; });
    ASSERT_NE(item, nullptr);
    const DesignSpace space = DesignSpace::current();
    EXPECT_EQ(item->getPosition(), space.point(270, -300));
    EXPECT_FLOAT_EQ(item->getScaleX(), space.meanScale);
    EXPECT_FLOAT_EQ(item->getScaleY(), space.meanScale);
    EXPECT_EQ(item->imageName(), kLanguageButtonImage);
    ASSERT_NE(dynamic_cast<engine::Menu*>(item->getParent()), nullptr);
    EXPECT_EQ(item->getParent()->getParent(), layer_);
    EXPECT_EQ(item->getParent()->getZOrder(), 100);

    // The design centre is (384, 512), so the offset (270, -300) lands at (654, 212). The mirrored
    // tap at (114, 212) must miss and leave the count at 1.
    harness_.tap(384 + 270, 512 - 300);
    EXPECT_EQ(taps, 1);
    harness_.tap(384 - 270, 512 - 300);
    EXPECT_EQ(taps, 1);
}

TEST_F(ChromeTest, LanguageButtonTakesTheMenuZOrderGiven) {
    engine::MenuItemImage* item = addLanguageButton(
        layer_, 100, 400, [] {}, 7);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getParent()->getZOrder(), 7);
}

TEST_F(ChromeTest, EachOpeningLaysANewSelectionOnTop) {
    openLanguageSelection(layer_);
    openLanguageSelection(layer_);
    const std::vector<LanguageSelection*> opened = popups();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0], opened[1]);
    for (const LanguageSelection* popup : opened) EXPECT_EQ(popup->getZOrder(), 500000);
    const Lines audio = lines("audio");
    ASSERT_EQ(audio.size(), 2u);
    // Finding the text at position 0 makes this a prefix test, leaving the fields after the file
    // name open.
    for (const std::string& line : audio) EXPECT_EQ(line.rfind("audio\teffect\tOther button.mp3\t", 0), 0u);
}

TEST_F(ChromeTest, BackKeyOnlyCallsTheHost) {
    forwardBackKeyToHost();
    EXPECT_EQ(lines("host"), Lines{"host\tgetInstance"});
    EXPECT_TRUE(lines("log").empty());
}

TEST_F(ChromeTest, HostBackHookStopsEffectsAndReplacesTheSceneInTheNextFrame) {
    // Stays null until the hook runs, so it also shows whether the message reached the hook.
    engine::Scene* target = nullptr;
    registerHostBackHook(layer_, [&target] {
        target = engine::Scene::create();
        target->addChild(engine::Layer::create());
        return target;
    });
    engine::Scene* before = harness_.runningScene();
    harness_.events().clear();

    MessageBridge::receive(R"({"calling_method_name":"ChangeLabelSelector"})");
    harness_.step(2);
    ASSERT_NE(target, nullptr);
    // Compares addresses only; the replaced scene may already be freed and must not be
    // dereferenced.
    EXPECT_NE(before, target);
    EXPECT_EQ(harness_.runningScene(), target);
    EXPECT_EQ(lines("audio"), Lines{"audio\tstopall"});
    const Lines log = lines("log");
    EXPECT_EQ(std::count(log.begin(), log.end(), "log\tTested OK"), 1);
}

TEST_F(ChromeTest, TheSceneBuiltLastOwnsTheOnlyRegistration) {
    int firstCalls = 0, secondCalls = 0;
    registerHostBackHook(layer_, [&firstCalls] {
        ++firstCalls;
        return nullptr;
    });
    // The next screen is built (and registers) before it replaces this one.
    engine::Scene* next = engine::Scene::create();
    engine::Layer* nextLayer = engine::Layer::create();
    next->addChild(nextLayer);
    registerHostBackHook(nextLayer, [&secondCalls] {
        ++secondCalls;
        return nullptr;
    });
    engine::Director::getInstance()->replaceScene(next);
    harness_.step();
    // Counted after the first scene has been replaced: its departure must not take the newer
    // registration with it, which would leave 0.
    EXPECT_EQ(MessageBridge::registrationCount(), 1u);

    MessageBridge::receive(R"({"calling_method_name":"ChangeLabelSelector"})");
    harness_.step(2);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 1);
}

}  // namespace
}  // namespace quillamore
