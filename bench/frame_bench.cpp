// One frame of a synthetic busy scene: 300 sprites each running a sequence of move, scale and fade,
// 4 particle systems of 100 particles, 50 one-item menus. Measures the scheduler, the actions, the
// particles and the walk of the scene, and counts heap allocations in steady frames.

#include <engine/actions/Actions.h>
#include <engine/base/AutoreleasePool.h>
#include <engine/base/Director.h>
#include <engine/render/Renderer.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Menu.h>
#include <engine/scene/MenuItem.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Scene.h>
#include <engine/scene/Sprite.h>
#include <engine/services/Log.h>

#include "support/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

// load 1 is the base scene; load N has N times its sprites, particle systems and menus.
Scene* buildBusyScene(int load) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < 300 * load; ++i) {
        Sprite* sprite = Sprite::create("bench-sprite.png");
        sprite->setPosition(static_cast<float>(i % 20) * 16, static_cast<float>(i / 20) * 32);
        auto* sequence = Sequence::create(MoveBy::create(0.5f, Vec2(10, 5)), ScaleTo::create(0.5f, 1.5f),
                                          FadeTo::create(0.5f, 80), MoveBy::create(0.5f, Vec2(-10, -5)),
                                          ScaleTo::create(0.5f, 1.0f), FadeTo::create(0.5f, 255), nullptr);
        sprite->runAction(RepeatForever::create(sequence));
        layer->addChild(sprite);
    }
    for (int i = 0; i < 4 * load; ++i) {
        ParticleSystem* particles = ParticleSystem::createWithTotalParticles(100);
        ParticleConfig config = particles->config();
        config.lifespan = 1;
        config.speed = 60;
        config.angleVariance = 180;
        config.gravity = Vec2(0, -30);
        config.emissionRate = 100;
        particles->setConfig(config);
        particles->setPosition(80.0f * static_cast<float>(i % 4 + 1), 240);
        layer->addChild(particles);
        particles->resetSystem();
    }
    for (int i = 0; i < 50 * load; ++i) {
        MenuItemImage* item = MenuItemImage::create("bench-item.png", "bench-item.png");
        item->setPosition(static_cast<float>(i % 10) * 30 - 150, static_cast<float>(i / 10 % 5) * 40 - 100);
        layer->addChild(Menu::create(item, nullptr));
    }
    return scene;
}

class BusyScene {
public:
    explicit BusyScene(int load) {
        setLogToStandardError(false);
        Director* director = Director::getInstance();
        director->setFrameSize(640, 960);
        director->setDesignResolutionSize(320, 480);
        director->setRenderer(&renderer_);
        director->runWithScene(buildBusyScene(load));
        // Let every particle system fill up and every sequence cycle once.
        for (int i = 0; i < 240; ++i) director->tick(kFrame);
    }
    ~BusyScene() { Director::destroyInstance(); }
    void frame() { Director::getInstance()->tick(kFrame); }

private:
    CountingRenderer renderer_;
};

void BM_BusyFrame(benchmark::State& state) {
    BusyScene scene(static_cast<int>(state.range(0)));
    std::size_t frames = 0;
    const std::size_t before = bench_support::allocationCount();
    for (auto _ : state) {
        scene.frame();
        ++frames;
    }
    const std::size_t after = bench_support::allocationCount();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(frames ? frames : 1));
}
BENCHMARK(BM_BusyFrame)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
