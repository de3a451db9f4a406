#pragma once
// The game's screens set up headless at a moment worth a picture, with the harness's asset folder
// (the generated placeholder art): for the tests that compare the renderers and the benchmarks
// that time them. Each leaves the screen running in the harness.

#include "app/GameState.h"
#include "bathroom/BathroomTables.h"
#include "bathroom/bathroom.h"
#include "bedroom/badroomview.h"
#include "feedback/FeedBackForm.h"
#include "hospital/hospitalview.h"
#include "menu/CharSelectionScreen.h"
#include "menu/HelloWorld.h"
#include "menu/levelscreen.h"
#include "screen/SceneChrome.h"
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

#include <algorithm>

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

template <class Layer>
Layer* runningLayer(engine::Harness& harness) {
    for (engine::Node* child : harness.runningScene()->getChildren())
        if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
    return nullptr;
}

// A finger moving in design space a few units a frame, as a child's drag does.
inline void moveAlong(engine::Harness& harness, engine::Vec2 from, engine::Vec2 to) {
    const float length = (to - from).length();
    const int steps = std::max(1, static_cast<int>(length / 8));
    for (int s = 1; s <= steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps);
        harness.touchMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        harness.step();
    }
}

// The cat's bedroom, the comb held over the room's left edge (design (60, 600)), away from every
// hair: all the dirt stays on the animal.
inline void bedroomMidDrag(engine::Harness& harness) {
    char_selected = 1;
    showScreen(harness, badroomview::scene(), 1.5f);
    harness.touchDown(120, 200);
    harness.step();
    harness.touchMove(60, 600);
    harness.step();
}

// The busiest scene of the game: the cow's bathroom with all 50 bubbles raised, the shower running
// under the finger at design (600, 150), where its water falls on no bubble, and the dryer's air
// blowing over the animal, both particle systems full.
inline void bathroomBusiest(engine::Harness& harness) {
    char_selected = 2;
    showScreen(harness, bathroom::scene(), 1.5f);
    bathroom* room = runningLayer<bathroom>(harness);
    for (int i = 1; i <= bathroom_tables::kBubbleCount; ++i) room->bubble(i)->setOpacity(255);
    harness.touchDown(125, 640);  // the shower's button
    harness.step();
    harness.touchMove(600, 150);
    harness.step();
    room->dryerAir()->setPosition(room->designSpace().point(300, 650));
    harness.advance(2);
}

// The cat's hospital mid-treatment: plucker 1 holds the second splinter at design (375, 420), the
// first lies on the plate.
inline void hospitalMidTreatment(engine::Harness& harness) {
    char_selected = 1;
    hosptialingry[1] = 1;  // the laser wounds are gone
    showScreen(harness, hospitalview::scene(), 1.5f);
    const engine::Vec2 button{660, 580}, first{395, 555}, plate{100, 290}, second{375, 420};
    harness.touchDown(button.x, button.y);
    harness.advance(0.6f);
    moveAlong(harness, button, first);
    moveAlong(harness, first, plate);
    moveAlong(harness, plate, second);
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

// The feedback screen with a finger down on it at design (150, 300), drawing from there.
inline void feedbackDrawing(engine::Harness& harness) {
    feedbackScreen(harness);
    harness.touchDown(150, 300);
    harness.step();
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
