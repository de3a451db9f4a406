/*
 * Boots a one-layer game in a Harness and checks that the harness's taps, back key, picture lookup
 * and clock act on it as a player would. Booted sets up the scene and counts what reaches the menu
 * item, while ProbeLayer records the touches and back presses that get past the menu. Each test
 * builds its own harness.
 */
#include <engine/base/Director.h>
#include <engine/input/Touch.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Menu.h>
#include <engine/scene/MenuItem.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class ProbeLayer : public Layer {
public:
    static ProbeLayer* create() { return createAutoreleased<ProbeLayer>(); }
    const char* typeName() const override { return "ProbeLayer"; }
    void touchesBegan(const std::vector<Touch*>& touches) override {
        began.push_back(touches.front()->getLocation());
    }
    void keyBackClicked() override { ++backs; }
    std::vector<Vec2> began;
    int backs = 0;
};

struct Booted {
    // Declared first, so the engine is up before the constructor body builds the scene, and it is
    // torn down last.
    Harness harness;
    ProbeLayer* layer = nullptr;
    int fired = 0;

    Booted() {
        Scene* scene = Scene::create();
        layer = ProbeLayer::create();
        layer->setTouchEnabled(true);
        layer->setKeypadEnabled(true);
        scene->addChild(layer);
        // The callback keeps this pointer, so a Booted must stay where it was built.
        auto* item = MenuItemImage::create("item.png", "item.png", [this](Ref*) { ++fired; });
        layer->addChild(Menu::create(item, nullptr));
        Director::getInstance()->runWithScene(scene);
        harness.step();
    }
};

TEST(Harness, DesignSpaceTouchesReachTheGameAsAFingerWould) {
    Booted booted;
    // The one-item menu sits at the window centre: design (384, 512).
    booted.harness.tap(384, 512);
    EXPECT_EQ(booted.fired, 1);
    EXPECT_TRUE(booted.layer->began.empty()) << "the menu swallows the touch it claims";

    // Design space is 768 by 1024 and the window 320 by 480, each axis scaled by itself: 76.8 *
    // 320 / 768 = 32 and 928 * 480 / 1024 = 435.
    booted.harness.tap(76.8f, 1024 - 96);
    ASSERT_EQ(booted.layer->began.size(), 1u);
    EXPECT_NEAR(booted.layer->began[0].x, 32, 1e-3f);
    EXPECT_NEAR(booted.layer->began[0].y, 435, 1e-3f);

    booted.harness.backKey();
    EXPECT_EQ(booted.layer->backs, 1);
}

TEST(Harness, FindsNodesByPictureAndCountsWholeFrames) {
    Booted booted;
    EXPECT_NE(booted.harness.findByImage("item.png"), nullptr);
    EXPECT_EQ(booted.harness.findByImage("nothing.png"), nullptr);
    EXPECT_EQ(booted.harness.runningScene()->layerClassName(), "ProbeLayer");
    const unsigned long before = Director::getInstance()->getFrameCount();
    booted.harness.advance(0.5f);
    // Half a second at 60 frames a second.
    EXPECT_EQ(Director::getInstance()->getFrameCount() - before, 30u);
}

TEST(Harness, EachHarnessGetsItsOwnWritableFolder) {
    std::string first;
    {
        Harness harness;
        first = harness.writableFolder();
        EXPECT_FALSE(first.empty());
    }
    Harness second;
    EXPECT_NE(second.writableFolder(), first);
}

}  // namespace
}  // namespace engine
