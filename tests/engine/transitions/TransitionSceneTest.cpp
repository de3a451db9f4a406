/*
 * Checks how a TransitionScene hands over from one scene to another and what it draws on the way.
 * The fixture runs an old scene with a recording renderer, start asks the director to replace it
 * by a transition, and harness.step then moves time on by whole frames. LayerLife counters tell
 * who entered, left, was touched or was freed, while the recorded rectangles and quads tell what
 * was on screen. The step that brings the transition on already counts as its first frame, so
 * after n steps a one-second transition stands at n / 60.
 */
#include "TransitionTestSupport.h"

#include <engine/base/Director.h>
#include <engine/input/TouchDispatcher.h>
#include <engine/scene/TransitionScene.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <cmath>

namespace engine::testing {
namespace {

// An old scene running, a new one ready; a transition of one second is 60 frames.
class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        director->setRenderer(&renderer);
        // The life record is shared with the test, so it can still be read once the scene and its
        // layer are gone.
        oldScene = ProbeScene::create(kOldColour, oldLife);
        director->runWithScene(oldScene);
        harness.step();
        newScene = ProbeScene::create(kNewColour, newLife);
        newScene->retain();  // kept for the checks after the transition
    }
    void TearDown() override {
        newScene->release();
        // The renderer is destroyed before the harness, so the director must not be left pointing
        // at it.
        director->setRenderer(nullptr);
    }

    TransitionScene* start(TransitionEffect effect, float duration = 1.0f) {
        TransitionScene* transition = TransitionScene::create(effect, duration, newScene);
        // This only asks for the change; the next step makes the transition the running scene. The
        // returned pointer gives the test no hold on it.
        director->replaceScene(transition);
        return transition;
    }
    // The colour layers' draws of the last frame, by whose they are.
    std::vector<RecordingRenderer::SolidRect> drawsOf(Color4B colour) const {
        // Picks by exact colour and keeps the drawing order. A test that counts draws clears the
        // renderer just before the frame it wants, so that earlier frames do not add to the
        // result.
        std::vector<RecordingRenderer::SolidRect> found;
        for (const auto& r : renderer.rects)
            if (r.color == colour) found.push_back(r);
        return found;
    }
    // Down and up use the same touch id and place, so the second ends what the first began.
    void touchDown() { director->touchDispatcher().touchesBegan({{1, Vec2(100, 100)}}); }
    void touchUp() { director->touchDispatcher().touchesEnded({{1, Vec2(100, 100)}}); }

    // Declared first and so destroyed last, after the renderer and the life records.
    Harness harness;
    Director* director = Director::getInstance();
    RecordingRenderer renderer;
    std::shared_ptr<LayerLife> oldLife = std::make_shared<LayerLife>();
    std::shared_ptr<LayerLife> newLife = std::make_shared<LayerLife>();
    ProbeScene* oldScene = nullptr;
    ProbeScene* newScene = nullptr;
};

TEST_F(TransitionTest, IncomingEntersAtTheStartAndTakesOverAtTheEnd) {
    start(TransitionEffect::CrossFade);
    harness.step();
    auto* transition = dynamic_cast<TransitionScene*>(director->getRunningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->getOutScene(), oldScene);
    EXPECT_EQ(oldLife->exits, 1) << "the outgoing scene leaves as the transition takes its place";
    EXPECT_EQ(newLife->enters, 1);
    EXPECT_EQ(newScene->transitionsFinished, 0);

    // 1 + 58 = 59 of the 60 frames have run; the next step is the last.
    harness.step(58);
    EXPECT_EQ(director->getRunningScene(), transition) << "one frame short of the duration";
    harness.step();
    EXPECT_EQ(director->getRunningScene(), newScene);
    EXPECT_EQ(newScene->transitionsFinished, 1);
    EXPECT_EQ(newScene->enters, 1) << "taking over does not enter the incoming scene again";
    EXPECT_EQ(newLife->enters, 1);
    EXPECT_EQ(newLife->exits, 0);
    EXPECT_TRUE(oldLife->freed) << "the outgoing scene is let go at the end";
    EXPECT_EQ(oldLife->exits, 1);
}

TEST_F(TransitionTest, NoTouchReachesEitherSceneUntilTheEnd) {
    start(TransitionEffect::MoveInFromLeft, 0.5f);
    harness.step();
    // The transition lasts 30 frames and is on its first, so both scenes exist and neither may be
    // told.
    touchDown();
    touchUp();
    EXPECT_EQ(newLife->touches, 0);
    EXPECT_EQ(oldLife->touches, 0);
    // 31 frames in all, one past the end.
    harness.step(30);
    ASSERT_EQ(director->getRunningScene(), newScene);
    touchDown();
    touchUp();
    EXPECT_EQ(newLife->touches, 1);
    EXPECT_EQ(director->touchDispatcher().targetedHandlerCount(), 0u) << "the transition's block is gone";
}

TEST_F(TransitionTest, ReplacedHalfWayTheIncomingSceneLeavesToo) {
    start(TransitionEffect::SlideInFromTop);
    // A third of the way, with the incoming scene already entered by the transition.
    harness.step(20);
    auto thirdLife = std::make_shared<LayerLife>();
    director->replaceScene(ProbeScene::create(Color4B{255, 255, 255, 255}, thirdLife));
    harness.step();
    // The transition entered the incoming scene, so it has to make it leave when it is cut short.
    // The fixture's own reference keeps the scene readable here.
    EXPECT_EQ(newLife->exits, 1);
    EXPECT_FALSE(newScene->isRunning());
    EXPECT_TRUE(oldLife->freed);
    EXPECT_EQ(thirdLife->enters, 1);
    EXPECT_EQ(director->touchDispatcher().targetedHandlerCount(), 0u);
}

TEST_F(TransitionTest, ReplacedHalfWayByAnotherTransitionBothScenesGo) {
    // The second one draws the first, cut short, as its outgoing picture.
    start(TransitionEffect::TurnOffTiles);
    harness.step(20);
    auto thirdLife = std::make_shared<LayerLife>();
    auto* third = ProbeScene::create(Color4B{255, 255, 255, 255}, thirdLife);
    director->replaceScene(TransitionScene::create(TransitionEffect::FadeTilesFromTopRight, 0.5f, third));
    // Half of the second transition's 30 frames. The first one's incoming scene must have left by
    // now, though its picture is still being drawn.
    harness.step(15);
    EXPECT_EQ(newLife->exits, 1);
    EXPECT_FALSE(newScene->isRunning());
    EXPECT_EQ(thirdLife->enters, 1);
    // 35 frames in all, past the end, so the first transition and the old scene it held can be let
    // go.
    harness.step(20);
    EXPECT_EQ(director->getRunningScene(), third);
    EXPECT_TRUE(oldLife->freed);
    EXPECT_EQ(director->touchDispatcher().targetedHandlerCount(), 0u);
}

// Replaces the running scene by next in the frame the transition ends, after the transition's own
// update has asked for the incoming scene.
class ReplaceWhenFinished final : public Node {
public:
    ReplaceWhenFinished(TransitionScene* transition, Scene* next) : transition_(transition), next_(next) {}
    void check(float) {
        // The test for next_ comes first: once it is empty the transition is not looked at again,
        // as it may be gone by then. It also makes the replacement happen once.
        if (!next_ || !transition_->isFinished()) return;
        Director::getInstance()->replaceScene(next_.get());
        // Let go only after the director has been given the scene, so that it is held throughout
        // the call.
        next_.reset();
    }

private:
    TransitionScene* transition_;
    RefPtr<Scene> next_;
};

TEST_F(TransitionTest, ReplacedInTheFrameItEndsTheIncomingSceneLeavesToo) {
    TransitionScene* transition = start(TransitionEffect::CrossFade, 0.5f);
    auto thirdLife = std::make_shared<LayerLife>();
    auto* replacer =
        new ReplaceWhenFinished(transition, ProbeScene::create(Color4B{9, 9, 9, 255}, thirdLife));
    // Built by hand because the constructor takes arguments. Autorelease gives up the reference
    // that came with new, leaving the node to the scene it is added to.
    replacer->init();
    replacer->autorelease();
    // The incoming scene already runs during the transition, so its child is ticked each frame and
    // sees the end in the very frame it comes.
    newScene->addChild(replacer);
    replacer->schedule(schedule_selector(ReplaceWhenFinished::check));
    // The transition ends with frame 30; the two frames more let the third scene come in.
    harness.step(32);
    EXPECT_EQ(thirdLife->enters, 1);
    EXPECT_FALSE(newScene->isRunning());
    EXPECT_EQ(newLife->exits, 1);
    EXPECT_EQ(director->touchDispatcher().targetedHandlerCount(), 0u);
    EXPECT_EQ(director->touchDispatcher().standardHandlerCount(), 1u) << "the third scene's layer only";
}

TEST_F(TransitionTest, RefusesScenesItCannotTakeOverFrom) {
    // Each refusal returns null and leaves the scenes as they were.
    EXPECT_EQ(TransitionScene::create(TransitionEffect::CrossFade, 1, nullptr), nullptr);
    EXPECT_EQ(TransitionScene::create(TransitionEffect::CrossFade, 1, oldScene), nullptr)
        << "already running";
    // This one is valid and is never run; it only serves as a scene of the wrong kind for the next
    // call.
    TransitionScene* other = TransitionScene::create(TransitionEffect::CrossFade, 1, newScene);
    EXPECT_EQ(TransitionScene::create(TransitionEffect::CrossFade, 1, other), nullptr)
        << "a transition of a transition";
}

TEST_F(TransitionTest, ZeroDurationSwitchesOnTheFirstFrame) {
    start(TransitionEffect::TurnOffTiles, 0);
    // One step has to bring the transition on and finish it, with no duration to divide by.
    harness.step();
    EXPECT_EQ(director->getRunningScene(), newScene);
}

TEST_F(TransitionTest, CrossFadeAtHalfTimeShowsTheNewPictureHalfOpaqueOverTheOld) {
    start(TransitionEffect::CrossFade);
    // Frame 30 of 60 is half time; clearing before it leaves just that frame in the recorder.
    harness.step(29);
    renderer.clear();
    harness.step();
    EXPECT_EQ(drawsOf(kOldColour).size(), 1u) << "the old scene is drawn as it is";
    EXPECT_TRUE(drawsOf(kNewColour).empty()) << "the new scene goes on screen as one picture";
    ASSERT_FALSE(renderer.quads.empty());
    const TexturedQuad& picture = renderer.quads.back();
    // Half of 255 is 127.5, so either rounding is accepted.
    EXPECT_NEAR(picture.color.a, 128, 1);
    EXPECT_EQ(picture.local, Rect(0, 0, 320, 480));
    // The window of 320 by 480 at two pixels to the point.
    EXPECT_EQ(picture.texturePixels, Rect(0, 0, 640, 960)) << "captured at the screen's density";
}

// Where the colour layer's origin lands at half time, for each side.
struct SideCase {
    TransitionEffect effect;
    // In a window of 320 by 480 half way means 160 across or 240 up. When moving in, the old scene
    // stays at (0, 0); when sliding, it is pushed off in the direction the new one travels.
    Vec2 newAt;
    Vec2 oldAt;
};

class SideTransitionTest : public TransitionTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideTransitionTest, HalfWayTheScenesAreHalfAWindowAlong) {
    start(GetParam().effect);
    harness.step(29);
    renderer.clear();
    harness.step();
    const auto fresh = drawsOf(kNewColour), old = drawsOf(kOldColour);
    ASSERT_EQ(fresh.size(), 1u);
    ASSERT_EQ(old.size(), 1u);
    // The layer's own origin taken through its transform, which is (0, 0) when the scene is at
    // rest.
    const Vec2 newAt = fresh[0].nodeToWorld.apply(Vec2());
    const Vec2 oldAt = old[0].nodeToWorld.apply(Vec2());
    EXPECT_NEAR(newAt.x, GetParam().newAt.x, 0.01f);
    EXPECT_NEAR(newAt.y, GetParam().newAt.y, 0.01f);
    EXPECT_NEAR(oldAt.x, GetParam().oldAt.x, 0.01f);
    EXPECT_NEAR(oldAt.y, GetParam().oldAt.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(MoveAndSlide, SideTransitionTest,
                         ::testing::Values(SideCase{TransitionEffect::MoveInFromLeft, {-160, 0}, {0, 0}},
                                           SideCase{TransitionEffect::MoveInFromTop, {0, 240}, {0, 0}},
                                           SideCase{TransitionEffect::SlideInFromRight, {160, 0}, {-160, 0}},
                                           SideCase{
                                               TransitionEffect::SlideInFromBottom, {0, -240}, {0, 240}}));

// Effects that show one scene at a time: which one is drawn just before and just after half time.
class SwapAtHalfTimeTest : public TransitionTest, public ::testing::WithParamInterface<TransitionEffect> {};

TEST_P(SwapAtHalfTimeTest, TheOldSceneGivesWayToTheNewAtHalfTime) {
    start(GetParam());
    // 23 + 1 = 24 frames are 0.4 s, and 12 more make 0.6 s. Both stay clear of 0.5 s, where the
    // change itself takes place.
    harness.step(23);
    renderer.clear();
    harness.step();  // 0.4 s
    EXPECT_EQ(drawsOf(kOldColour).size(), 1u);
    EXPECT_TRUE(drawsOf(kNewColour).empty());
    harness.step(11);
    renderer.clear();
    harness.step();  // 0.6 s
    EXPECT_TRUE(drawsOf(kOldColour).empty());
    EXPECT_EQ(drawsOf(kNewColour).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(FlipsAndFade, SwapAtHalfTimeTest,
                         ::testing::Values(TransitionEffect::FadeThroughBlack,
                                           TransitionEffect::FlipHorizontal, TransitionEffect::FlipVertical,
                                           TransitionEffect::FlipDiagonal,
                                           TransitionEffect::ZoomFlipHorizontal));

TEST_F(TransitionTest, FadeThroughBlackIsFullyBlackAtHalfTime) {
    start(TransitionEffect::FadeThroughBlack);
    // 14 + 1 = 15 frames, a quarter of the run and half of the way into black: 255 / 2 = 127.5.
    harness.step(14);
    renderer.clear();
    harness.step();  // 0.25 s
    ASSERT_FALSE(renderer.rects.empty());
    // The last rectangle of the frame lies on top, and that is the black cover.
    EXPECT_EQ(renderer.rects.back().color.r, 0);
    EXPECT_NEAR(renderer.rects.back().color.a, 128, 1);
    harness.step(14);
    renderer.clear();
    harness.step();  // 0.5 s
    EXPECT_EQ(renderer.rects.back().color.a, 255);
}

TEST_F(TransitionTest, HorizontalFlipSqueezesAcrossTheVerticalCentreLine) {
    start(TransitionEffect::FlipHorizontal);
    // 20 of 60 frames. The turn reaches a right angle at half time, so a third of the run gives 60
    // degrees.
    harness.step(19);
    renderer.clear();
    harness.step();  // 1/3 s: cos(pi / 3) = 1/2
    const auto old = drawsOf(kOldColour);
    ASSERT_EQ(old.size(), 1u);
    const Vec2 left = old[0].nodeToWorld.apply(Vec2(0, 0));
    const Vec2 right = old[0].nodeToWorld.apply(Vec2(320, 480));
    // Half the width about x = 160 leaves 160 - 80 = 80 and 160 + 80 = 240, while the height stays
    // whole.
    EXPECT_NEAR(left.x, 80, 0.05f);
    EXPECT_NEAR(right.x, 240, 0.05f);
    EXPECT_NEAR(right.y, 480, 0.05f);
}

}  // namespace
}  // namespace engine::testing
