// Renders every transition off-screen at a third and at half of its time and saves the frames as
// PNGs (into $QUILLAMORE_TRANSITION_SHOTS when set, else a temporary folder), checking from the
// pixels that the effects which should show both scenes mid-way do.

#include "TransitionTestSupport.h"

#include <engine/actions/GridActions.h>
#include <engine/render/SdlRenderer.h>
#include <engine/scene/NodeGrid.h>
#include <engine/scene/TransitionScene.h>
#include <engine/testing/Harness.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {
namespace {

// This size must match the 320 by 480 off-screen renderer made in SetUp. The tests rely on one
// scene unit being one pixel when they look up fixed positions.
Harness::Options smallFrame() {
    Harness::Options options;
    options.frame = Size(320, 480);  // scale 1: quick to draw and to save
    return options;
}

// Pixels of the frame in which the old (red) and the new (blue) scene's colour shows.
struct Coverage {
    int old = 0;
    int fresh = 0;
};

// Counts by channel, so a cross-faded pixel such as (100, 0, 100) adds to both totals, while black
// adds to neither. A channel must exceed 40, so a 200 colour dimmed to a fifth or less no longer
// counts as showing.
Coverage coverageOf(const Image& frame) {
    Coverage c;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            // Four bytes per pixel in red, green, blue, alpha order. Both scene colours have zero
            // green, which is what lets green single out the marker.
            const std::uint8_t* p = frame.row(y) + static_cast<std::size_t>(x) * 4;
            if (p[1] > 40) continue;  // white marker, not a scene colour
            if (p[0] > 40) ++c.old;
            if (p[2] > 40) ++c.fresh;
        }
    return c;
}

// A scene of one colour with a white marker in its bottom left quarter, so turns and flips show.
Scene* markedScene(Color4B colour, std::shared_ptr<LayerLife> life) {
    // The marker is added after the scene's window-filling colour layer so that it is drawn over
    // it.
    Scene* scene = ProbeScene::create(colour, std::move(life));
    LayerColor* marker = LayerColor::create(Color4B{255, 255, 255, 255}, 80, 80);
    marker->setPosition(Vec2(20, 20));
    scene->addChild(marker);
    return scene;
}

// Time moves through harness.step, and shoot then draws the director's current state into the
// off-screen renderer. A test therefore chooses its moment by counting steps before each shot.
class TransitionShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("QUILLAMORE_TRANSITION_SHOTS");
        // A variable that is set but empty counts as unset.
        shots = folder && *folder ? std::filesystem::path(folder)
                                  : std::filesystem::path(harness.writableFolder());
        std::filesystem::create_directories(shots);
        screen = SdlRenderer::createOffscreen(320, 480);
        // A fatal failure in SetUp keeps the test body from running, so shoot can use the renderer
        // without checking it.
        ASSERT_NE(screen, nullptr);
    }
    // The pixels are read and saved before endFrame, while the drawn frame is still current. A
    // failed save is only an EXPECT, because ASSERT cannot be used in a function that returns a
    // value.
    Image shoot(const std::string& name) {
        screen->beginFrame(Color4B{0, 0, 0, 255});
        director->drawScene(*screen);
        Image frame = screen->readFrame();
        EXPECT_TRUE(screen->saveFrame((shots / name).string())) << name;
        screen->endFrame();
        return frame;
    }

    // Members initialise in declaration order, so the harness exists before the director is
    // fetched, and the renderer is destroyed before the harness.
    Harness harness{smallFrame()};
    Director* director = Director::getInstance();
    std::filesystem::path shots;
    std::unique_ptr<SdlRenderer> screen;
};

// These effects are excused from the two-scene check at half time. Anything not listed falls to
// the default and is checked, so a newly added effect must show both scenes or be named here.
bool showsOneSceneAtATime(TransitionEffect effect) {
    switch (effect) {
        case TransitionEffect::FadeThroughBlack:
        case TransitionEffect::FlipDiagonal:
        case TransitionEffect::FlipHorizontal:
        case TransitionEffect::FlipVertical:
        case TransitionEffect::ZoomFlipDiagonal:
        case TransitionEffect::ZoomFlipHorizontal:
        case TransitionEffect::ZoomFlipVertical:
            return true;
        default:
            return false;
    }
}

TEST_F(TransitionShotsTest, EveryKindShowsItsEffectMidWay) {
    for (int kind = 0; kind < kTransitionEffectCount; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        // The cast relies on the effects being numbered from 0 without gaps up to
        // kTransitionEffectCount.
        const auto effect = static_cast<TransitionEffect>(kind);
        director->replaceScene(markedScene(kOldColour, std::make_shared<LayerLife>()));
        // Runs one frame with the old scene in place, so the transition has a running scene to
        // leave.
        harness.step();
        director->replaceScene(
            TransitionScene::create(effect, 1.2f, markedScene(kNewColour, std::make_shared<LayerLife>())));
        char name[32];
        // At 60 frames a second, 1.2 s is 72 frames: 24 is a third, 12 more make 36, the half.
        harness.step(24);
        std::snprintf(name, sizeof name, "kind%02d-third.png", kind);
        shoot(name);
        harness.step(12);
        std::snprintf(name, sizeof name, "kind%02d-half.png", kind);
        Image half = shoot(name);
        ASSERT_FALSE(half.empty());
        const Coverage c = coverageOf(half);
        if (!showsOneSceneAtATime(effect)) {
            // 320 * 4 is 1280 pixels, four full rows or under one percent of the frame, enough to
            // rule out a few stray edge pixels.
            EXPECT_GT(c.old, 320 * 4) << "the old scene shows at half time";
            EXPECT_GT(c.fresh, 320 * 4) << "the new scene shows at half time";
        }
        // 36 + 35 = 71 frames, one short of the end; the next single step reaches 72 and the
        // transition must have handed over to the new scene. Changing the duration means changing
        // all these counts.
        harness.step(35);
        EXPECT_NE(dynamic_cast<TransitionScene*>(director->getRunningScene()), nullptr) << "not quite over";
        harness.step();
        EXPECT_EQ(dynamic_cast<TransitionScene*>(director->getRunningScene()), nullptr);
        // Each kind overwrites end.png, so only the last one stays on disk.
        const Coverage after = coverageOf(shoot("end.png"));
        EXPECT_EQ(after.old, 0) << "only the new scene at the end";
    }
}

TEST_F(TransitionShotsTest, AGridShowsItsPictureUprightAndFlipX3DMirrorsIt) {
    NodeGrid* grid = NodeGrid::create();
    grid->addChild(LayerColor::create(kOldColour, 160, 240));  // the bottom left quarter
    Scene* scene = Scene::create();
    scene->addChild(grid);
    director->replaceScene(scene);
    harness.step();
    // Turns the grid on with no action running, so the picture passes through it undistorted and
    // any upside-down capture would show.
    grid->useGrid(4, 4, false);
    Image upright = shoot("grid-upright.png");
    // Image rows count from the top and scene heights from the bottom: row 400 is about 80 up,
    // inside the 240 high layer, while row 80 is about 400 up, above it.
    EXPECT_EQ(pixelAt(upright, 40, 400).r, kOldColour.r);
    EXPECT_EQ(pixelAt(upright, 40, 80).r, 0);
    EXPECT_EQ(pixelAt(upright, 280, 400).r, 0);

    grid->runAction(FlipX3D::create(0.5f));
    // 30 frames are the action's full 0.5 s, so the mirroring is complete and column 40 has moved
    // to about 320 - 40 = 280.
    harness.step(30);
    Image flipped = shoot("grid-flipped.png");
    EXPECT_EQ(pixelAt(flipped, 40, 400).r, 0);
    EXPECT_EQ(pixelAt(flipped, 280, 400).r, kOldColour.r);
    EXPECT_EQ(pixelAt(flipped, 280, 80).r, 0);
}

// Counts exact mismatches, so a difference of one in a single channel is enough. Both images must
// have the same size, since the loops follow the first.
int differingPixels(const Image& a, const Image& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += !(pixelAt(a, x, y) == pixelAt(b, x, y));
    return differing;
}

TEST_F(TransitionShotsTest, EveryGridActionVisiblyChangesThePictureUnderWay) {
    // Eight by twelve cells on a 320 by 480 frame are 40 pixels square, and c is the middle of the
    // frame.
    const Size g(8, 12);
    const Vec2 c(160, 240);
    // Holds factories rather than actions, so each action is created just before it runs on its
    // own grid. The name also goes into the picture's file name.
    const std::vector<std::pair<std::string, std::function<GridAction*()>>> actions = {
        {"Shaky3D", [=] { return Shaky3D::create(1, g, 5, false); }},
        {"Waves3D", [=] { return Waves3D::create(1, g, 3, 20); }},
        {"FlipX3D", [=] { return FlipX3D::create(1); }},
        {"FlipY3D", [=] { return FlipY3D::create(1); }},
        {"Ripple3D", [=] { return Ripple3D::create(1, g, c, 200, 2, 30); }},
        {"Liquid", [=] { return Liquid::create(1, g, 2, 15); }},
        {"Waves", [=] { return Waves::create(1, g, 2, 15, true, true); }},
        {"Twirl", [=] { return Twirl::create(1, g, c, 1, 2); }},
        {"Lens3D", [=] { return Lens3D::create(1, g, c, 120); }},
        {"ShakyTiles3D", [=] { return ShakyTiles3D::create(1, g, 5, true); }},
        {"ShatteredTiles3D", [=] { return ShatteredTiles3D::create(1, g, 5, false); }},
        {"ShuffleTiles", [=] { return ShuffleTiles::create(1, g, 7); }},
        {"FadeOutTRTiles", [=] { return FadeOutTRTiles::create(1, g); }},
        {"FadeOutBLTiles", [=] { return FadeOutBLTiles::create(1, g); }},
        {"FadeOutUpTiles", [=] { return FadeOutUpTiles::create(1, g); }},
        {"FadeOutDownTiles", [=] { return FadeOutDownTiles::create(1, g); }},
        {"TurnOffTiles", [=] { return TurnOffTiles::create(1, g); }},
        {"WavesTiles3D", [=] { return WavesTiles3D::create(1, g, 2, 20); }},
        {"JumpTiles3D", [=] { return JumpTiles3D::create(1, g, 2, 20); }},
        {"SplitRows", [=] { return SplitRows::create(1, 3); }},
        {"SplitCols", [=] { return SplitCols::create(1, 3); }},
    };
    for (const auto& [name, make] : actions) {
        SCOPED_TRACE(name);
        NodeGrid* grid = NodeGrid::create();
        grid->addChild(markedScene(kOldColour, std::make_shared<LayerLife>()));
        LayerColor* centre = LayerColor::create(Color4B{255, 255, 255, 255}, 60, 60);  // under the lens
        // The 60 pixel square spans 130 to 190 across and 210 to 270 up, centred on c. Bending a
        // plain area of one colour would leave its pixels unchanged; the square gives the effects
        // edges to move.
        centre->setPosition(Vec2(130, 210));
        grid->addChild(centre);
        Scene* scene = Scene::create();
        scene->addChild(grid);
        director->replaceScene(scene);
        harness.step();
        // The reference is shot before the action starts, on the same scene, so what differs later
        // comes from the action.
        Image plain = shoot("grid-plain.png");
        grid->runAction(make());
        harness.step(18);  // 0.3 s
        Image moved = shoot("grid-" + name + ".png");
        EXPECT_GT(differingPixels(plain, moved), 200);
    }
}

}  // namespace
}  // namespace engine::testing
