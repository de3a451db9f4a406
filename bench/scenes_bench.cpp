// One frame of each real scene, built by the game's own scene builders over the generated art (the
// set-ups the renderer tests share, tests/support/GameScenes.h): its update alone, and its update plus
// its draw off-screen at 640 x 960, with the heap allocations counted: per frame on average, and the
// share of frames that allocate at all (timed events such as an idle expression may; a steady frame
// must not). Each scene is one row: how to reach it, and what a finger does in every frame.

#include "GameScenes.h"
#include "app/RendererInit.h"

#include <engine/base/Director.h>
#include <engine/render/SdlRenderer.h>
#include <engine/testing/Harness.h>

#include "support/AllocationCount.h"
#include "support/FrameBench.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace engine;
namespace scenes = quillamore::scenes;

struct SceneRow {
    const char* name;
    void (*reach)(Harness&);
    // What the finger does before frame `frame`'s tick; null for nothing.
    void (*input)(Harness&, int frame);
};

// A finger held at (x, y) in design space wiggles between y and y + 1.
template <int X, int Y>
void wiggle(Harness& harness, int frame) {
    harness.touchMove(X, frame % 2 ? Y + 1 : Y);
}

// A swipe on the front animal every 40 frames keeps the carousel turning (a turn lasts 36 frames).
void swipe(Harness& harness, int frame) {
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
}

// The pen goes round a square, one stroke segment a frame.
void draw(Harness& harness, int frame) {
    const int side = frame / 10 % 4, step = frame % 10;
    const float along = 20.0f * static_cast<float>(step);
    const Vec2 corners[4] = {{150, 300}, {350, 300}, {350, 500}, {150, 500}};
    const Vec2 from = corners[side], to = corners[(side + 1) % 4];
    harness.touchMove(from.x + (to.x - from.x) * along / 200, from.y + (to.y - from.y) * along / 200);
}

const SceneRow kScenes[] = {
    {"MainMenu", scenes::mainMenu, nullptr},
    {"CarouselTurning", scenes::characterSelection, swipe},
    {"RoomSelection", scenes::roomSelection, nullptr},
    {"BedroomMidDrag", scenes::bedroomMidDrag, wiggle<60, 600>},
    {"BathroomBusiest", scenes::bathroomBusiest, wiggle<600, 150>},
    {"HospitalMidTreatment", scenes::hospitalMidTreatment, wiggle<375, 420>},
    {"FeedbackDrawing", scenes::feedbackDrawing, draw},
};

void runScene(benchmark::State& state, const SceneRow& row, bool withDraw) {
    Harness harness(bench_support::benchHarnessOptions());
    row.reach(harness);
    std::unique_ptr<SdlRenderer> renderer = withDraw ? SdlRenderer::createOffscreen(640, 960) : nullptr;
    Director* director = Director::getInstance();
    int frame = 0;
    const auto oneFrame = [&] {
        if (row.input) row.input(harness, frame);
        director->tick(Harness::kFrame);
        if (renderer) bench_support::drawFrame(*renderer);
        ++frame;
    };
    for (int i = 0; i < 120; ++i) oneFrame();  // steady: caches warm, buffers grown
    const std::size_t before = bench_support::allocationCount();
    std::size_t framesAllocating = 0;
    for (auto _ : state) {
        const std::size_t start = bench_support::allocationCount();
        oneFrame();
        if (bench_support::allocationCount() != start) ++framesAllocating;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench_support::allocationCount() - before) / frames);
    state.counters["frames_allocating_pct"] =
        benchmark::Counter(100.0 * static_cast<double>(framesAllocating) / frames);
    quillamore::resetApplicationForTests();
}

const int kRegistered = [] {
    for (const SceneRow& row : kScenes)
        for (bool withDraw : {false, true})
            benchmark::RegisterBenchmark(
                (std::string("BM_Scene/") + row.name + (withDraw ? "/UpdateAndDraw" : "/Update")).c_str(),
                [&row, withDraw](benchmark::State& state) { runScene(state, row, withDraw); })
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(5)
                ->DisplayAggregatesOnly(true);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
