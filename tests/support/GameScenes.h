#pragma once
// The game's screens set up headless at a moment worth a picture, with the harness's asset folder
// (the generated placeholder art): for the tests that compare the renderers and the benchmarks
// that time them. Each leaves the screen running in the harness.

#include "app/GameState.h"
#include "bathroom/bathroom.h"
#include "bedroom/badroomview.h"
#include "feedback/FeedBackForm.h"
#include "hospital/hospitalview.h"
#include "menu/CharSelectionScreen.h"
#include "menu/HelloWorld.h"
#include "menu/SceneChrome.h"
#include "menu/levelscreen.h"
#include "toolkit/AISGridEffects.h"
#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/scene/Layer.h>
#include <engine/scene/LayerColor.h>
#include <engine/scene/NodeGrid.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/scene/RenderTexture.h>
#include <engine/scene/Scene.h>
#include <engine/scene/Sprite.h>
#include <engine/scene/TransitionScene.h>
#include <engine/testing/Harness.h>

namespace quillamore::scenes {

constexpr float kTransition = 1.0f;
constexpr int kCanvasTag = 1;

inline void showScreen(engine::Harness& harness, engine::Scene* scene, float seconds) {
    AISNavigation::presentView(scene);
    harness.advance(seconds);
}

// The title has landed and the trees are full.
inline void mainMenu(engine::Harness& harness) {
    showScreen(harness, HelloWorld::scene(), 2.5f);
}

inline void languagePopup(engine::Harness& harness) {
    mainMenu(harness);
    openLanguageSelection(dynamic_cast<engine::Layer*>(harness.runningScene()->getChildren().front()));
    harness.advance(0.5f);
}

inline void characterSelection(engine::Harness& harness) {
    showScreen(harness, CharSelectionScreen::scene(), 2.0f);
}

inline void roomSelection(engine::Harness& harness) {
    showScreen(harness, levelscreen::scene(), 1.5f);
}

// A finger on the bedroom: its sparkle is under way.
inline void roomSelectionSparkle(engine::Harness& harness) {
    roomSelection(harness);
    harness.touchDown(364, 300);
    harness.advance(0.25f);
}

inline void bedroom(engine::Harness& harness) {
    showScreen(harness, badroomview::scene(), 1.5f);
}
inline void bathroomScreen(engine::Harness& harness) {
    showScreen(harness, bathroom::scene(), 1.5f);
}
inline void hospital(engine::Harness& harness) {
    showScreen(harness, hospitalview::scene(), 1.5f);
}

// The bathroom's two particle systems running: the shower under the finger, the dryer's air beside.
inline void bathroomWithParticles(engine::Harness& harness) {
    char_selected = 2;
    showScreen(harness, bathroom::scene(), 1.5f);
    auto* room = dynamic_cast<bathroom*>(harness.runningScene()->getChildren().front());
    harness.touchDown(125, 640);  // the shower's button
    harness.step();
    harness.touchMove(600, 150);
    harness.step();
    if (room) room->dryerAir()->setPosition(room->designSpace().point(300, 650));
    harness.advance(1.0f);
}

// The feedback screen over the bedroom, opened as a shake opens it (its screenshot captured).
inline void feedbackScreen(engine::Harness& harness) {
    char_selected = 1;
    showScreen(harness, badroomview::scene(), 1.5f);
    FeedBackForm* detector = FeedBackForm::create();
    harness.runningScene()->addChild(detector);
    detector->Detect_Long_Press();
    harness.advance(0.5f);
}

// A finger drawing across the feedback screen, in the brush's first colour.
inline void strokeOnFeedback(engine::Harness& harness) {
    harness.touchDown(150, 300);
    for (int i = 1; i <= 20; ++i)
        harness.touchMove(150.0f + 20 * static_cast<float>(i), 300.0f + 15 * static_cast<float>(i));
    harness.touchUp(550, 600);
}

// Halfway from the main menu to the character selection.
inline void transitionMidpoint(engine::Harness& harness, engine::TransitionEffect effect) {
    mainMenu(harness);
    AISNavigation::presentView(CharSelectionScreen::scene(), static_cast<int>(effect), kTransition);
    harness.advance(kTransition / 2);
}

// Pictures of the main menu waving through a grid.
inline void gridEffect(engine::Harness& harness) {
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

// A canvas of the window's size over a plain backdrop; strokeIntoCanvas draws into it.
inline void canvas(engine::Harness& harness) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B{230, 230, 210, 255}));
    engine::RenderTexture* canvas = engine::RenderTexture::create(320, 480);
    canvas->setPosition(engine::Vec2(160, 240));
    canvas->setTag(kCanvasTag);
    scene->addChild(canvas);
    AISNavigation::presentView(scene);
    harness.step();
}

// The canvas wiped, then a brush stamped into it point by point along a line, as a finger
// drawing does; with the canvases of the renderer that last drew a frame.
inline void strokeIntoCanvas(engine::Harness& harness) {
    auto* canvas = dynamic_cast<engine::RenderTexture*>(harness.runningScene()->getChildByTag(kCanvasTag));
    if (!canvas) return;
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

}  // namespace quillamore::scenes
