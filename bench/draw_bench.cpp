// Drawing one frame of a busy synthetic screen off-screen at 640 x 960 (the game's frame, scale 2):
// a full-screen background, 40 sprites of four pictures (some turned, scaled or faded), two
// particle systems of 100 untextured particles, four labels and three menus. Counts heap
// allocations in steady frames too.

#include <engine/base/AutoreleasePool.h>
#include <engine/base/Director.h>
#include <engine/render/SdlRenderer.h>
#include <engine/resources/Texture2D.h>
#include <engine/scene/Label.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Menu.h>
#include <engine/scene/MenuItem.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Scene.h>
#include <engine/scene/Sprite.h>
#include <engine/services/Log.h>

#include "support/AllocationCount.h"
#include "support/BusyScene.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

// A w x h picture with a soft diagonal gradient and a transparent rim, like a game asset.
Texture2D* picture(int w, int h, std::uint8_t hue) {
    // The cast comes first so the whole product is computed in size_t; the 640 x 960 background
    // needs 2,457,600 bytes.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            // The rim is two pixels wide on each side, so a 48 x 48 picture keeps an opaque middle
            // of 44 x 44.
            const bool rim = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            // Red wraps modulo 256 instead of clamping: with hue 180 it drops back to 0 at x = 76.
            p[0] = static_cast<std::uint8_t>(hue + x);
            // Multiplying before dividing keeps the integer ramp; the last row stays just under
            // full, 63 * 255 / 64 = 251 for a height of 64.
            p[1] = static_cast<std::uint8_t>(y * 255 / h);
            p[2] = static_cast<std::uint8_t>(255 - hue);
            p[3] = rim ? 0 : 255;
        }
    return Texture2D::createWithPixels(rgba.data(), w, h);
}

Scene* buildBusyScreen() {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);

    // The background as a @2x asset: 640 x 960 pixels shown at half scale over 320 x 480 points.
    Sprite* background = Sprite::createWithTexture(picture(640, 960, 40));
    background->setPosition(160, 240);
    background->setScale(0.5f);
    layer->addChild(background);

    // Created once and shared: ten sprites use each picture, and the menu buttons reuse the first
    // three.
    Texture2D* pictures[] = {picture(64, 64, 0), picture(96, 80, 60), picture(48, 48, 120),
                             picture(128, 64, 180)};
    for (int i = 0; i < 40; ++i) {
        Sprite* sprite = Sprite::createWithTexture(pictures[i % 4]);
        // Eight columns 40 points apart and five rows 90 apart: sprite 13 is in column 5, row 1,
        // at (220, 130), and the last one, 39, at (300, 400), still inside 320 x 480.
        sprite->setPosition(static_cast<float>(20 + (i % 8) * 40), static_cast<float>(40 + (i / 8) * 90));
        // The three conditions overlap, so some sprites combine effects: 15 is turned by 135
        // degrees and scaled, 21 is turned by 189 degrees and faded.
        if (i % 3 == 0) sprite->setRotation(static_cast<float>(i * 9));
        if (i % 5 == 0) sprite->setScale(0.75f);
        if (i % 7 == 0) sprite->setOpacity(160);
        // The z order equals the picture's index, so sprites sharing a z order also share a
        // texture.
        layer->addChild(sprite, i % 4);
    }

    for (int i = 0; i < 2; ++i) {
        ParticleSystem* particles = ParticleSystem::createWithTotalParticles(100);
        ParticleConfig config = bench_support::fountain(particles->config());
        config.startSize = 12;
        // Only the second system blends additively, so the frame holds both blend modes.
        if (i == 1) config.blend = BlendFunc::additive();
        // The edits above were made on a local copy and reach the system only through this call,
        // ahead of the reset below.
        particles->setConfig(config);
        particles->setPosition(100.0f + 120.0f * static_cast<float>(i), 240);
        layer->addChild(particles, 10);
        particles->resetSystem();
    }

    const char* captions[] = {"Quillamore", "Score 1250", "Level 3", "Tap to play"};
    for (int i = 0; i < 4; ++i) {
        Label* label = Label::create(captions[i], "Verdana", 18);
        label->setPosition(160, 450.0f - 30.0f * static_cast<float>(i));
        layer->addChild(label, 20);
    }

    for (int i = 0; i < 3; ++i) {
        MenuItemSprite* button = MenuItemSprite::create(Sprite::createWithTexture(pictures[i]),
                                                        Sprite::createWithTexture(pictures[i]));
        MenuItemLabel* caption = MenuItemLabel::create(Label::create("Go", "Verdana", 16));
        caption->setPosition(0, -40);
        // The argument list is variadic and the null pointer ends it.
        Menu* menu = Menu::create(button, caption, nullptr);
        menu->setPosition(60.0f + 100.0f * static_cast<float>(i), 60);
        layer->addChild(menu, 30);
    }
    return scene;
}

// Owns the set-up and teardown around the measured draws. Check ready() before calling draw() or
// drawCalls(), since both dereference the renderer.
class BusyScreen {
public:
    BusyScreen() {
        setLogToStandardError(false);
        Director* director = Director::getInstance();
        director->setFrameSize(640, 960);
        // Half the frame size on each axis gives two pixels per point, so the half-scale
        // background maps one to one.
        director->setDesignResolutionSize(320, 480);
        director->runWithScene(buildBusyScreen());
        // Fill the particle systems; no renderer yet, so this only runs time.
        for (int i = 0; i < 120; ++i) director->tick(kFrame);
        renderer_ = SdlRenderer::createOffscreen(640, 960);
    }
    ~BusyScreen() {
        // Released by hand because a member would otherwise outlive this body, and so the director
        // destroyed on the next line.
        renderer_.reset();
        Director::destroyInstance();
        // Each repetition builds a new screen in the same process, so nothing pooled should carry
        // over into the next one.
        AutoreleasePool::current().drain();
    }
    bool ready() const { return renderer_ != nullptr; }
    // No tick here: time stands still and each call draws the same moment of the scene.
    void draw() {
        renderer_->beginFrame(Color4B{0, 0, 0, 255});
        Director::getInstance()->drawScene(*renderer_);
        renderer_->endFrame();
    }
    std::size_t drawCalls() const { return renderer_->drawCalls(); }

private:
    std::unique_ptr<SdlRenderer> renderer_;
};

void BM_DrawBusyScreenOffscreen(benchmark::State& state) {
    BusyScreen screen;
    if (!screen.ready()) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    screen.draw();  // uploads every texture once
    std::size_t frames = 0;
    // Taken after the first draw, so the allocations of set-up and texture upload stay out of the
    // count.
    const std::size_t before = bench_support::allocationCount();
    for (auto _ : state) {
        screen.draw();
        ++frames;
    }
    const std::size_t after = bench_support::allocationCount();
    // The fallback to 1 avoids dividing by zero when no frame ran; 600 allocations over 200 frames
    // would report 3.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(frames ? frames : 1));
    state.counters["draw_calls"] = benchmark::Counter(static_cast<double>(screen.drawCalls()));
}
BENCHMARK(BM_DrawBusyScreenOffscreen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
