// One frame of each real scene, built by the game's own scene builders over the generated art:
// its update alone, and its update plus its draw off-screen at 640 x 960, with the heap allocations
// counted: per frame on average, and the share of frames that allocate at all. The feedback screen's
// row draws a brush stroke into its canvas every frame. Each scene is one row of the
// table below: how to reach it, and what a finger does in every frame.

#include "app/GameState.h"
#include "app/RendererInit.h"
#include "bathroom/BathroomTables.h"
#include "bathroom/bathroom.h"
#include "bedroom/badroomview.h"
#include "feedback/FeedBack.h"
#include "hospital/hospitalview.h"
#include "menu/CharSelectionScreen.h"
#include "menu/levelscreen.h"
#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/render/SdlRenderer.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Scene.h>
#include <engine/scene/Sprite.h>
#include <engine/testing/Harness.h>

#include "support/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using namespace engine;

struct SceneRow {
    const char* name;
    // Shows the scene and lets it settle.
    std::function<void(Harness&)> reach;
    // What happens in frame `frame` before its tick (a finger's move, say); may be empty.
    std::function<void(Harness&, int frame)> input;
};

void show(Harness& harness, Scene* (*make)(), float settle) {
    AISNavigation::presentView(make());
    harness.advance(settle);
}

template <class Layer>
Layer* running() {
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
    return nullptr;
}

// A finger moving in design space a few units a frame, as a child's drag does.
void moveAlong(Harness& harness, Vec2 from, Vec2 to) {
    const int steps = std::max(1, static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / 8));
    for (int s = 1; s <= steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps);
        harness.touchMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        harness.step();
    }
}

// A finger held at (x, y) wiggles between y and y + 1.
void wiggle(Harness& harness, int frame, float x, float y) {
    harness.touchMove(x, frame % 2 ? y + 1 : y);
}

const SceneRow kScenes[] = {
    {"MainMenu",
     [](Harness& harness) {
         Director::destroyInstance();  // the game sets up its own view, as at start-up
         quillamore::rendererInit(640, 960);
         harness.advance(3.0f);
     },
     {}},
    {"CarouselTurning",
     [](Harness& harness) { show(harness, &quillamore::CharSelectionScreen::scene, 2.0f); },
     // A swipe on the front animal every 40 frames keeps it turning (a turn lasts 36 frames).
     [](Harness& harness, int frame) {
         switch (frame % 40) {
             case 0:
                 harness.touchDown(418, 500);
                 break;
             case 1:
                 harness.touchMove(300, 500);
                 break;
             case 2:
                 harness.touchUp(300, 500);
                 break;
         }
     }},
    {"RoomSelection", [](Harness& harness) { show(harness, &quillamore::levelscreen::scene, 2.0f); }, {}},
    {"BedroomMidDrag",
     [](Harness& harness) {
         char_selected = 1;
         show(harness, &quillamore::badroomview::scene, 1.5f);
         // The comb held over the room's left edge, away from every hair: all the dirt stays.
         harness.touchDown(120, 200);
         harness.step();
     },
     [](Harness& harness, int frame) { wiggle(harness, frame, 60, 600); }},
    // The busiest scene of the game: all 50 bubbles raised, the shower running under the finger where
    // its water falls on no bubble, the dryer's air blowing over the animal.
    {"BathroomBusiest",
     [](Harness& harness) {
         char_selected = 2;
         show(harness, &quillamore::bathroom::scene, 1.5f);
         quillamore::bathroom* room = running<quillamore::bathroom>();
         for (int i = 1; i <= quillamore::bathroom_tables::kBubbleCount; ++i)
             room->bubble(i)->setOpacity(255);
         harness.touchDown(125, 640);
         harness.step();
         harness.touchMove(600, 150);
         harness.step();
         room->dryerAir()->setPosition(room->designSpace().point(300, 650));
         harness.advance(2);  // both particle systems at their full count
     },
     [](Harness& harness, int frame) { wiggle(harness, frame, 600, 150); }},
    // Plucker 1 holding the cat's second splinter, the first one on the plate.
    {"HospitalMidTreatment",
     [](Harness& harness) {
         char_selected = 1;
         hosptialingry[1] = 1;  // the laser wounds are gone
         show(harness, &quillamore::hospitalview::scene, 1.5f);
         const Vec2 button{660, 580}, first{395, 555}, plate{100, 290}, second{375, 420};
         harness.touchDown(button.x, button.y);
         harness.advance(0.6f);
         moveAlong(harness, button, first);
         moveAlong(harness, first, plate);
         moveAlong(harness, plate, second);
     },
     [](Harness& harness, int frame) { harness.touchMove(frame % 2 ? 376 : 375, 420); }},
    // A finger drawing on the feedback screen: a brush stroke into its canvas every frame.
    {"FeedbackDrawing",
     [](Harness& harness) {
         show(harness, &quillamore::FeedBack::scene, 1.0f);
         harness.touchDown(300, 500);
         harness.step();
     },
     [](Harness& harness, int frame) { wiggle(harness, frame, 300, 500); }},
};

void runScene(benchmark::State& state, const SceneRow& row, bool draw) {
    Harness::Options options;
    options.assetFolder = QUILLAMORE_BENCH_ASSETS;
    options.recordEvents = false;
    Harness harness(options);
    row.reach(harness);
    std::unique_ptr<SdlRenderer> renderer = draw ? SdlRenderer::createOffscreen(640, 960) : nullptr;
    Director* director = Director::getInstance();
    int frame = 0;
    const auto oneFrame = [&] {
        if (row.input) row.input(harness, frame);
        director->tick(Harness::kFrame);
        if (renderer) {
            renderer->beginFrame(Color4B{0, 0, 0, 255});
            director->drawScene(*renderer);
            renderer->endFrame();
        }
        ++frame;
    };
    for (int i = 0; i < 120; ++i) oneFrame();  // steady: caches warm, buffers grown
    const std::size_t before = bench_support::allocationCount();
    for (auto _ : state) oneFrame();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench_support::allocationCount() - before) /
                           static_cast<double>(state.iterations()));
    quillamore::resetApplicationForTests();
}

const int kRegistered = [] {
    for (const SceneRow& row : kScenes)
        for (bool draw : {false, true})
            benchmark::RegisterBenchmark(
                (std::string("BM_Scene/") + row.name + (draw ? "/UpdateAndDraw" : "/Update")).c_str(),
                [&row, draw](benchmark::State& state) { runScene(state, row, draw); })
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(5)
                ->DisplayAggregatesOnly(true);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
