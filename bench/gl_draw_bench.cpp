// One frame of each of the game's screens drawn at 640 x 960 by the GL renderer on Mesa's software
// rasteriser (an off-screen EGL context) beside the SDL software renderer, in one run. Counted per
// frame: draw calls and, for GL, texture binds. GL times include glFinish, so the rasteriser's
// work is in them.

#include "EglContext.h"
#include "GameScenes.h"

#include <engine/base/Director.h>
#include <engine/render/GlRenderer.h>
#include <engine/render/SdlRenderer.h>
#include <engine/testing/Harness.h>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace engine;

constexpr int kWidth = 640, kHeight = 960;
constexpr Color4B kClear{0, 0, 0, 255};

struct Screen {
    const char* name;
    void (*build)(Harness&);
};

void crossFade(Harness& h) {
    quillamore::scenes::transitionMidpoint(h, TransitionEffect::CrossFade);
}
void turnOffTiles(Harness& h) {
    quillamore::scenes::transitionMidpoint(h, TransitionEffect::TurnOffTiles);
}

const Screen kScreens[] = {
    {"MainMenu", quillamore::scenes::mainMenu},
    {"LanguagePopup", quillamore::scenes::languagePopup},
    {"CharacterSelection", quillamore::scenes::characterSelection},
    {"RoomSelection", quillamore::scenes::roomSelectionSparkle},
    {"Bedroom", quillamore::scenes::bedroom},
    {"Bathroom", quillamore::scenes::bathroomScreen},
    {"Hospital", quillamore::scenes::hospital},
    {"CrossFadeMidpoint", crossFade},
    {"TurnOffTilesMidpoint", turnOffTiles},
    {"GridEffect", quillamore::scenes::gridEffect},
};

quillamore::testing::EglContext* eglContext() {
    static std::string why;
    static std::unique_ptr<quillamore::testing::EglContext> context =
        quillamore::testing::EglContext::create(kWidth, kHeight, why);
    return context.get();
}

// The screen set up headless, then frames of it drawn with the renderer; time stands still.
template <class MakeRenderer, class AfterFrame>
void drawFrames(benchmark::State& state, const Screen& screen, MakeRenderer make, AfterFrame after) {
    quillamore::restoreGameStateAtLoad();
    Harness::Options options;
    options.assetFolder = QUILLAMORE_BENCH_ASSETS;
    Harness harness(options);
    screen.build(harness);
    auto renderer = make();
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    Director* director = Director::getInstance();
    auto frame = [&] {
        renderer->beginFrame(kClear);
        director->drawScene(*renderer);
        renderer->endFrame();
        after(*renderer);
    };
    frame();  // uploads
    for (auto _ : state) frame();
    state.counters["drawCalls"] = static_cast<double>(renderer->drawCalls());
    if constexpr (requires { renderer->textureBinds(); })
        state.counters["textureBinds"] = static_cast<double>(renderer->textureBinds());
    renderer.reset();
    quillamore::restoreGameStateAtLoad();
}

void glFrame(benchmark::State& state, const Screen& screen) {
    if (!eglContext()) {
        state.SkipWithError("no EGL context");
        return;
    }
    drawFrames(
        state, screen, [] { return GlRenderer::create(kWidth, kHeight); }, [](GlRenderer&) { glFinish(); });
}

void softwareFrame(benchmark::State& state, const Screen& screen) {
    drawFrames(
        state, screen, [] { return SdlRenderer::createOffscreen(kWidth, kHeight); }, [](SdlRenderer&) {});
}

const bool kRegistered = [] {
    for (const Screen& screen : kScreens) {
        using Run = void (*)(benchmark::State&, const Screen&);
        for (auto [kind, run] : {std::pair<const char*, Run>{"Gl", glFrame}, {"Software", softwareFrame}})
            benchmark::RegisterBenchmark((std::string(screen.name) + "/" + kind).c_str(), run, screen)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Repetitions(5)
                ->DisplayAggregatesOnly(true);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
