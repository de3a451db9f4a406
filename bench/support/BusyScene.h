#pragma once
// The synthetic busy scene the frame benchmarks measure, on the desktop and inside the device library:
// load 1 is 300 sprites each repeating a sequence of move, scale and fade, 4 particle systems of 100
// particles and 50 one-item menus; load N has N times each.

#include <engine/actions/Actions.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Menu.h>
#include <engine/scene/MenuItem.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Scene.h>
#include <engine/scene/Sprite.h>

namespace bench_support {

// The benchmarks' fountain: a second of life, 60 points a second every way, falling, 100 a second.
inline engine::ParticleConfig fountain(engine::ParticleConfig config) {
    config.lifespan = 1;
    config.speed = 60;
    config.angleVariance = 180;
    config.gravity = engine::Vec2(0, -30);
    config.emissionRate = 100;
    return config;
}

inline engine::Scene* buildBusyScene(int load) {
    using namespace engine;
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
        particles->setConfig(fountain(particles->config()));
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

}  // namespace bench_support
