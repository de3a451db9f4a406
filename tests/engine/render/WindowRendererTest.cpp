/*
 * Draws one scene twice, into the offscreen target of the base fixture and into a hidden SDL
 * window, and compares the pixels byte for byte. SetUp finds a video driver, opens the window,
 * makes its renderer and fills the scene; TearDown undoes that in reverse. Both paths draw the
 * same scene through the same director, so a difference comes from the renderer.
 */
#include "RenderTestSupport.h"

#include <engine/scene/Label.h>
#include <engine/scene/LayerColor.h>
#include <engine/scene/Sprite.h>

#include <cstring>

namespace engine::testing {
namespace {

// A small scene touching every kind of draw: a backdrop, a tinted and a turned sprite, a faded
// additive sprite and a label.
void buildScene(Scene* scene) {
    scene->addChild(LayerColor::create(Color4B{20, 40, 60, 255}));
    // x and y stay below 8, so the largest channel is 7 * 30 = 210 and the casts lose nothing. No
    // two texels are alike, which makes a flipped or shifted picture show up.
    Sprite* tinted = Sprite::createWithTexture(makeTexture(8, 8, [](int x, int y) {
        return Color4B{static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 30), 200, 255};
    }));
    tinted->setPosition(Vec2(60, 100));
    tinted->setScale(3);
    tinted->setColor(Color3B{255, 200, 100});
    scene->addChild(tinted);
    Sprite* turned = Sprite::createWithTexture(makeSolidTexture(10, 4, kRed));
    turned->setPosition(Vec2(200, 300));
    turned->setRotation(30);
    scene->addChild(turned);
    Sprite* glow = Sprite::createWithTexture(makeSolidTexture(16, 16, Color4B{0, 200, 0, 255}));
    // Only 5 points from the turned sprite, so the two overlap and the additive blend has both the
    // red sprite and the backdrop under it.
    glow->setPosition(Vec2(205, 300));
    glow->setOpacity(100);
    glow->setBlendFunc(BlendFunc::additive());
    scene->addChild(glow);
    Label* label = Label::create("Quillamore", "Verdana", 20);
    label->setPosition(Vec2(160, 420));
    scene->addChild(label);
}

// The size check comes first because the loop uses a's height and row length to read b. Two images
// without rows count as equal, so a test that needs a real picture has to assert that it is not
// empty.
bool sameFrames(const Image& a, const Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.row(y), b.row(y), a.rowBytes()) != 0) return false;
    return true;
}

// A hidden window on a display-less video driver; the test is skipped where none starts. The
// window gets SDL's software renderer, as on a machine without a GPU, so both paths must agree
// to the pixel (a GPU driver samples and rounds in its own way).
class WindowRendererTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        for (const char* driver : {"dummy", "offscreen"}) {
            // SDL reads this hint when the video subsystem starts, so it has to be set before each
            // try.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) continue;
            window = SDL_CreateWindow("render test", 0, 0, 640, 960, SDL_WINDOW_HIDDEN);
            if (window) break;
            // Balances the init of a driver that started but gave no window. A null window after
            // the loop therefore means that no init is left open, which TearDown relies on.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        if (!window) GTEST_SKIP() << "no display-less video driver: " << SDL_GetError();
        windowRenderer = SdlRenderer::createForWindow(window);
        if (!windowRenderer) GTEST_SKIP() << "no renderer for the window: " << SDL_GetError();
        buildScene(scene);
    }
    void TearDown() override {
        // The renderer goes before the window it draws to, and the window before the video
        // subsystem. TearDown also runs after a skip in SetUp, when either may be null.
        windowRenderer.reset();
        if (window) {
            SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        RenderTest::TearDown();
    }

    Image drawWindowFrame() {
        windowRenderer->beginFrame(kBlack);
        director->drawScene(*windowRenderer);
        // Read before endFrame, since SDL does not promise the back buffer's contents once a frame
        // has been presented.
        Image frame = windowRenderer->readFrame();
        windowRenderer->endFrame();
        return frame;
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> windowRenderer;
};

TEST_F(WindowRendererTest, WindowAndOffscreenShowTheSamePicture) {
    // The window must have as many pixels as points here, or sameFrames would fail on size alone.
    ASSERT_EQ(windowRenderer->widthPx(), 640);
    ASSERT_EQ(windowRenderer->heightPx(), 960);
    Image offscreen = drawFrame();
    Image onWindow = drawWindowFrame();
    ASSERT_FALSE(offscreen.empty());
    ASSERT_FALSE(onWindow.empty());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(windowRenderer->sdlRenderer(), &info);
    EXPECT_TRUE(sameFrames(offscreen, onWindow))
        << "window renderer " << info.name << " on " << SDL_GetCurrentVideoDriver();
}

TEST_F(WindowRendererTest, FramesRepeatExactly) {
    // Nothing changes between the two frames, so blend, tint or opacity state left over from the
    // first would show in the second.
    Image first = drawWindowFrame();
    Image second = drawWindowFrame();
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(sameFrames(first, second));
    Image offscreenFirst = drawFrame();
    Image offscreenSecond = drawFrame();
    EXPECT_TRUE(sameFrames(offscreenFirst, offscreenSecond));
}

}  // namespace
}  // namespace engine::testing
