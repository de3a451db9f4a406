// The busy scene of frame_bench inside the device library, for DeviceBench: the same sprites, actions,
// particle systems and menus, the same view and warm-up, each frame walked by a counting renderer.

#include <engine/actions/Actions.h>
#include <engine/base/Director.h>
#include <engine/render/Renderer.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Menu.h>
#include <engine/scene/MenuItem.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Scene.h>
#include <engine/scene/Sprite.h>

#include <jni.h>

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

// Kept in step with frame_bench's buildBusyScene: load N has N times its sprites, particle systems
// and menus.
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

// Never destroyed: the director may still hold it when the JVM exits.
CountingRenderer& countingRenderer() {
    static auto& renderer = *new CountingRenderer;
    return renderer;
}

}  // namespace

extern "C" {

// Replaces whatever runs (the game's first screen) with the busy scene at load and lets every particle
// system fill up and every sequence cycle once.
JNIEXPORT void JNICALL Java_com_torvelin_quillamore_DeviceBench_startBusyScene(JNIEnv*, jclass, jint load) {
    Director* director = Director::getInstance();
    director->setFrameSize(640, 960);
    director->setDesignResolutionSize(320, 480);
    director->setRenderer(&countingRenderer());
    director->replaceScene(buildBusyScene(load));
    for (int i = 0; i < 240; ++i) director->tick(kFrame);
}

// One frame, one call, as the host's renderer calls the library.
JNIEXPORT void JNICALL Java_com_torvelin_quillamore_DeviceBench_busyFrame(JNIEnv*, jclass) {
    Director::getInstance()->tick(kFrame);
}

}  // extern "C"
