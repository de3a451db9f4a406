/*
 * Runs each transition kind between two scenes that write their life-cycle events into a shared
 * journal, and checks the order of events and the frame on which the new scene takes over.
 * Separate tests check that kind numbers match the engine's effects and that columns and rows
 * reach the grid effects the right way round.
 */
#include "toolkit/AISGridEffects.h"
#include "toolkit/AISNavigation.h"
#include "toolkit/AISTransition.h"

#include <engine/base/Director.h>
#include <engine/render/Renderer.h>
#include <engine/scene/Scene.h>
#include <engine/scene/Sprite.h>
#include <engine/scene/TransitionScene.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

class JournalScene : public engine::Scene {
public:
    static JournalScene* create(const std::string& name, Journal* journal) {
        return engine::createAutoreleased<JournalScene>(name, journal);
    }
    bool init(const std::string& name, Journal* journal) {
        name_ = name;
        // Set before anything can fail, because the destructor writes through this pointer even
        // when init gives up.
        journal_ = journal;
        if (!engine::Scene::init()) return false;
        // Something to draw, so every effect's drawing runs.
        engine::Sprite* picture = engine::Sprite::create("picture.png");
        picture->setPosition(engine::Vec2(160, 240));
        addChild(picture);
        return true;
    }
    // Notes when the scene is really destroyed, which can be long after its cleanup.
    ~JournalScene() override { note("gone"); }
    void onEnter() override {
        engine::Scene::onEnter();
        note("enter");
    }
    void onEnterTransitionDidFinish() override { note("finished"); }
    void onExit() override {
        note("exit");
        engine::Scene::onExit();
    }
    void cleanup() override {
        note("cleanup");
        engine::Scene::cleanup();
    }

private:
    void note(const std::string& what) { journal_->push_back(name_ + " " + what); }
    std::string name_;
    Journal* journal_ = nullptr;
};

class PresentViewTransitionsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { director().setRenderer(&renderer_); }
    // The director is a singleton, so it must let go of the renderer before the fixture's member
    // is destroyed.
    void TearDown() override { director().setRenderer(nullptr); }
    engine::Director& director() { return *engine::Director::getInstance(); }

    // Declared first and so destroyed last: a scene still alive when the harness goes down writes
    // its last line here.
    Journal journal_;
    engine::CountingRenderer renderer_;
    engine::Harness harness_;
};

TEST_P(PresentViewTransitionsTest, EndsOnTheNewSceneAfterItsDurationWithTheOldOneGone) {
    director().runWithScene(JournalScene::create("A", &journal_));
    harness_.step();
    // Drops the lines from A's own start, so only the transition's events are compared.
    journal_.clear();

    JournalScene* next = JournalScene::create("B", &journal_);
    AISNavigation::presentView(next, GetParam(), 0.5f);
    harness_.step();
    // A has left and been cleaned up but is not gone yet. It stays alive until the transition
    // ends.
    EXPECT_EQ(journal_, (Journal{"A exit", "A cleanup", "B enter"}));
    EXPECT_NE(director().getRunningScene(), next);
    // With the frame before, this makes 29 of the 30 frames in 0.5 s.
    harness_.step(28);
    EXPECT_NE(director().getRunningScene(), next) << "a frame before the end";

    harness_.step();
    EXPECT_EQ(director().getRunningScene(), next);
    // One scene on the stack means that A was replaced, not covered.
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_EQ(journal_, (Journal{"A exit", "A cleanup", "B enter", "A gone", "B finished"}));
    EXPECT_GT(renderer_.quads, 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PresentViewTransitionsTest,
                         ::testing::Range(0, AISTransition::kLastKind + 1));

TEST(AISTransitionTest, KindsNameTheEffectsInTableOrderAndNothingElse) {
    engine::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    for (int kind = 0; kind <= AISTransition::kLastKind; ++kind) {
        engine::TransitionScene* transition = AISTransition::applyTransition(kind, 1, scene);
        ASSERT_NE(transition, nullptr) << kind;
        EXPECT_EQ(static_cast<int>(transition->getEffect()), kind);
    }
    EXPECT_EQ(AISTransition::kLastKind, 33);
    // A fixed point in the middle of the table: it fails if the enum is reordered, even if the
    // kinds were reordered with it.
    EXPECT_EQ(static_cast<int>(engine::TransitionEffect::SlideInFromLeft), 25);
    EXPECT_EQ(AISTransition::applyTransition(34, 1, scene), nullptr);
    EXPECT_EQ(AISTransition::applyTransition(-1, 1, scene), nullptr);
}

TEST(AISGridEffectsTest, ColumnsAndRowsBecomeTheGridSize) {
    engine::Harness harness;
    // Columns are the width and rows the height. The two numbers differ, so swapped arguments
    // would show.
    EXPECT_EQ(AISShaky3D::applyEffect(1, 4, 3, 5, false)->getGridSize(), engine::Size(4, 3));
    EXPECT_EQ(AISLens3D::applyEffect(1, 6, 2, engine::Vec2(), 50)->getGridSize(), engine::Size(6, 2));
    EXPECT_EQ(AISTurnOffTiles::applyEffect(2, 8, 5, 1)->getGridSize(), engine::Size(8, 5));
    // Splitting into rows keeps a single column, 1 by 7, and splitting into columns a single row,
    // 7 by 1.
    EXPECT_EQ(AISSplitRows::applyEffect(1, 7)->getGridSize(), engine::Size(1, 7));
    EXPECT_EQ(AISSplitCols::applyEffect(1, 7)->getGridSize(), engine::Size(7, 1));
    EXPECT_EQ(AISFlipX3D::applyEffect(1)->getGridSize(), engine::Size(1, 1));
    EXPECT_FLOAT_EQ(AISWavesTiles3D::applyEffect(2.5f, 2, 2, 1, 10)->getDuration(), 2.5f);
}

}  // namespace
