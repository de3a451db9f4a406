// The game's scenes drawn by both renderers: the software renderer's picture (what headless runs
// and their screenshots show) and the GL renderer's (what the device shows), off-screen through
// EGL and read back, must agree. One row a scene; a scene's row builds it with the generated
// placeholder art and, where it draws into a canvas, does so with the renderer under test.

#include "EglContext.h"
#include "PictureDifference.h"

#include "GameHarnessTest.h"
#include "GameScenes.h"

#include <engine/base/Director.h>
#include <engine/render/GlRenderer.h>
#include <engine/render/SdlRenderer.h>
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

struct SceneRow {
    const char* name;
    void (*build)(engine::Harness&);
    // Drawing into canvases, done after the renderer under test has drawn a frame, so the
    // canvases are that renderer's.
    void (*drawCanvases)(engine::Harness&) = nullptr;
};

void crossFade(engine::Harness& h) {
    scenes::transitionMidpoint(h, engine::TransitionEffect::CrossFade);
}
void turnOffTiles(engine::Harness& h) {
    scenes::transitionMidpoint(h, engine::TransitionEffect::TurnOffTiles);
}
void radial(engine::Harness& h) {
    scenes::transitionMidpoint(h, engine::TransitionEffect::ProgressRadialClockwise);
}

const SceneRow kScenes[] = {
    {"MainMenu", scenes::mainMenu},
    {"LanguagePopup", scenes::languagePopup},
    {"CrossFadeMidpoint", crossFade},
    {"TurnOffTilesMidpoint", turnOffTiles},
    {"RadialMidpoint", radial},
    {"RoomSelectionSparkle", scenes::roomSelectionSparkle},
    {"GridEffect", scenes::gridEffect},
    {"CanvasWithStroke", scenes::canvas, scenes::strokeIntoCanvas},
    {"BathroomBusiest", scenes::bathroomBusiest},
    {"FeedbackWithStroke", scenes::feedbackScreen, scenes::strokeOnFeedback},
};

class SceneTableTest : public testing::GameHarnessTest, public ::testing::WithParamInterface<SceneRow> {
protected:
    void SetUp() override {
        std::string why;
        egl = EglContext::create(kWidth, kHeight, why);
        if (!egl) GTEST_SKIP() << "no EGL context: " << why;
        startHarness(QUILLAMORE_GENERATED_ASSETS);
        software = engine::SdlRenderer::createOffscreen(kWidth, kHeight);
        gl = engine::GlRenderer::create(kWidth, kHeight);
        ASSERT_TRUE(software && gl);
    }
    // The renderers go before the run, and the context after everything drawn in it.
    void TearDown() override {
        gl.reset();
        software.reset();
        GameHarnessTest::TearDown();
        egl.reset();
    }

    // The scene as it stands, time held still: one frame to make renderer the canvases' own, the
    // row's canvas drawing, then the frame read back.
    engine::Image shoot(engine::FrameRenderer& renderer) {
        engine::Director* director = engine::Director::getInstance();
        renderer.beginFrame(engine::Color4B{0, 0, 0, 255});
        director->drawScene(renderer);
        renderer.endFrame();
        if (GetParam().drawCanvases) GetParam().drawCanvases(harness());
        renderer.beginFrame(engine::Color4B{0, 0, 0, 255});
        director->drawScene(renderer);
        engine::Image frame = renderer.readFrame();
        renderer.endFrame();
        return frame;
    }

    std::unique_ptr<EglContext> egl;
    std::unique_ptr<engine::SdlRenderer> software;
    std::unique_ptr<engine::GlRenderer> gl;
};

TEST_P(SceneTableTest, BothRenderersDrawTheSamePicture) {
    GetParam().build(harness());
    engine::Image expected = shoot(*software);
    engine::Image drawn = shoot(*gl);
    ASSERT_FALSE(drawn.empty());
    const PictureDifference d = comparePictures(expected, drawn);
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
