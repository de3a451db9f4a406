// The game's scenes drawn by both renderers: the software renderer's picture (what headless runs
// and their screenshots show) and the GL renderer's (what the device shows), off-screen through
// EGL and read back, must agree. One row a scene; a scene's row builds it with the generated
// placeholder art and, where it draws into a canvas, does so with the renderer under test.

#include "EglContext.h"
#include "PictureDifference.h"

#include "app/GameState.h"
#include "app/MessageBridge.h"
#include "menu/CharSelectionScreen.h"
#include "menu/HelloWorld.h"
#include "menu/SceneChrome.h"
#include "menu/levelscreen.h"
#include "toolkit/AISGridEffects.h"
#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/render/GlRenderer.h>
#include <engine/render/SdlRenderer.h>
#include <engine/scene/Layer.h>
#include <engine/scene/LayerColor.h>
#include <engine/scene/NodeGrid.h>
#include <engine/scene/RenderTexture.h>
#include <engine/scene/Scene.h>
#include <engine/scene/Sprite.h>
#include <engine/scene/TransitionScene.h>
#include <engine/testing/Harness.h>

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace quillamore {
namespace {

using quillamore::testing::comparePictures;
using quillamore::testing::EglContext;
using quillamore::testing::PictureDifference;

constexpr int kWidth = 640, kHeight = 960;
constexpr float kTransition = 1.0f;

// How far the pictures may be apart, on 0..255. The software renderer snaps an upright quad to
// whole pixels (its position and size truncated) where GL covers the pixels whose centres lie in
// the exact quad, so at the screen's fractional scale a picture's edges and its nearest-sampled
// texels may sit a pixel from GL's; blends round a unit apart. Over a screen of bordered, scaled
// placeholder pictures that comes to 5.3 per channel at most (the language popup).
constexpr double kMostMeanDifference = 8;
// No large region apart: no 32 x 32 pixel block (16 x 16 points, a fingertip) differs by more than
// this on average. Edges a pixel apart bring a block to 25 at most (the popup's dense text); a
// picture missing, misplaced or blended wrongly over such a block raises it past 60 (a sparkle left
// out came to 61).
constexpr double kMostBlockDifference = 40;

engine::Layer* firstLayer(engine::Harness& harness) {
    return dynamic_cast<engine::Layer*>(harness.runningScene()->getChildren().front());
}

void mainMenu(engine::Harness& harness) {
    AISNavigation::presentView(HelloWorld::scene());
    harness.advance(2.5f);  // the title has landed, the trees are full
}

void languagePopup(engine::Harness& harness) {
    mainMenu(harness);
    openLanguageSelection(firstLayer(harness));
    harness.advance(0.5f);
}

// Halfway from the main menu to the character selection.
void transitionMidpoint(engine::Harness& harness, engine::TransitionEffect effect) {
    mainMenu(harness);
    AISNavigation::presentView(CharSelectionScreen::scene(), static_cast<int>(effect), kTransition);
    harness.advance(kTransition / 2);
}

// A finger on the bedroom: its sparkle is under way.
void roomSelectionSparkle(engine::Harness& harness) {
    AISNavigation::presentView(levelscreen::scene());
    harness.advance(1.5f);
    harness.touchDown(364, 300);
    harness.advance(0.25f);
}

// Pictures of the main menu waving through a grid.
void gridEffect(engine::Harness& harness) {
    engine::Scene* scene = engine::Scene::create();
    engine::NodeGrid* grid = engine::NodeGrid::create();
    for (const char* file : {"mianscreenBG.png", "main_PLAY.png"}) {
        engine::Sprite* sprite = engine::Sprite::create(file);
        sprite->setPosition(engine::Vec2(160, 240));
        sprite->setScale(320.0f / sprite->getContentSize().width);
        grid->addChild(sprite);
    }
    scene->addChild(grid);
    AISNavigation::presentView(scene);
    harness.step();
    grid->runAction(AISWaves::applyEffect(2, 16, 12, 2, 12, true, true));
    harness.advance(0.5f);
}

// A canvas of the window's size with a brush stamped into it along a line, point by point, as a
// finger drawing does; made with the renderer that then draws it.
void canvasWithStroke(engine::Harness& harness) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B{230, 230, 210, 255}));
    engine::RenderTexture* canvas = engine::RenderTexture::create(320, 480);
    canvas->setPosition(engine::Vec2(160, 240));
    canvas->setTag(1);
    scene->addChild(canvas);
    AISNavigation::presentView(scene);
    harness.step();
}

void strokeIntoCanvas(engine::Harness& harness) {
    auto* canvas = dynamic_cast<engine::RenderTexture*>(harness.runningScene()->getChildByTag(1));
    ASSERT_NE(canvas, nullptr);
    canvas->clear(0, 0, 0, 0);
    engine::Sprite* brush = engine::Sprite::create("Brush.png");
    brush->setScale(0.3f);
    brush->setColor(engine::Color3B{200, 30, 60});
    const engine::Vec2 from(60, 100), to(260, 380);
    const float length = (to - from).length();
    canvas->begin();
    for (int n = static_cast<int>(length); n >= 0; --n) {
        brush->setPosition(from + (to - from) * (static_cast<float>(n) / length));
        canvas->visitInto(brush);
    }
    canvas->end();
}

struct SceneRow {
    const char* name;
    void (*build)(engine::Harness&);
    // Drawing into canvases, done after the renderer under test has drawn a frame, so the
    // canvases are that renderer's.
    void (*drawCanvases)(engine::Harness&) = nullptr;
};

const SceneRow kScenes[] = {
    {"MainMenu", mainMenu},
    {"LanguagePopup", languagePopup},
    {"CrossFadeMidpoint",
     [](engine::Harness& h) { transitionMidpoint(h, engine::TransitionEffect::CrossFade); }},
    {"TurnOffTilesMidpoint",
     [](engine::Harness& h) { transitionMidpoint(h, engine::TransitionEffect::TurnOffTiles); }},
    {"RadialMidpoint",
     [](engine::Harness& h) { transitionMidpoint(h, engine::TransitionEffect::ProgressRadialClockwise); }},
    {"RoomSelectionSparkle", roomSelectionSparkle},
    {"GridEffect", gridEffect},
    {"CanvasWithStroke", canvasWithStroke, strokeIntoCanvas},
};

class SceneTableTest : public ::testing::TestWithParam<SceneRow> {
protected:
    void SetUp() override {
        restoreGameStateAtLoad();
        MessageBridge::removeAll();
        std::string why;
        egl = EglContext::create(kWidth, kHeight, why);
        if (!egl) GTEST_SKIP() << "no EGL context: " << why;
        engine::Harness::Options options;
        options.assetFolder = QUILLAMORE_GENERATED_ASSETS;
        harness = std::make_unique<engine::Harness>(options);
        software = engine::SdlRenderer::createOffscreen(kWidth, kHeight);
        gl = engine::GlRenderer::create(kWidth, kHeight);
        ASSERT_TRUE(software && gl);
    }
    void TearDown() override {
        MessageBridge::removeAll();
        gl.reset();
        software.reset();
        harness.reset();
        egl.reset();
        restoreGameStateAtLoad();
    }

    // The scene as it stands, time held still: one frame to make renderer the canvases' own, the
    // row's canvas drawing, then the frame read back.
    engine::SurfacePtr shoot(engine::FrameRenderer& renderer) {
        engine::Director* director = engine::Director::getInstance();
        renderer.beginFrame(engine::Color4B{0, 0, 0, 255});
        director->drawScene(renderer);
        renderer.endFrame();
        if (GetParam().drawCanvases) GetParam().drawCanvases(*harness);
        renderer.beginFrame(engine::Color4B{0, 0, 0, 255});
        director->drawScene(renderer);
        engine::SurfacePtr frame = renderer.readFrame();
        renderer.endFrame();
        return frame;
    }

    std::unique_ptr<EglContext> egl;
    std::unique_ptr<engine::Harness> harness;
    std::unique_ptr<engine::SdlRenderer> software;
    std::unique_ptr<engine::GlRenderer> gl;
};

TEST_P(SceneTableTest, BothRenderersDrawTheSamePicture) {
    GetParam().build(*harness);
    engine::SurfacePtr expected = shoot(*software);
    engine::SurfacePtr drawn = shoot(*gl);
    ASSERT_NE(drawn, nullptr);
    const PictureDifference d = comparePictures(expected.get(), drawn.get());
    EXPECT_LT(d.worstChannel(), kMostMeanDifference) << d;
    EXPECT_LT(d.worstBlock, kMostBlockDifference) << d;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneTableTest, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneRow>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace quillamore
