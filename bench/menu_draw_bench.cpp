// Drawing one frame of the busiest screen the game has today, off-screen at 640 x 960: the main
// menu with its trees, idling animals and pulsing buttons, the language popup open over it, with
// the build's placeholder art.

#include "app/RendererInit.h"
#include "screen/SceneChrome.h"

#include <engine/base/Director.h>
#include <engine/render/SdlRenderer.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;

void BM_MainMenuWithLanguagePopupDraw(benchmark::State& state) {
    Harness::Options options;
    options.assetFolder = QUILLAMORE_BENCH_ASSETS;
    Harness harness(options);
    Director::destroyInstance();  // a fresh process: the game sets up its own view
    quillamore::rendererInit(640, 960);
    harness.advance(3.0f);  // the title has landed, the trees are full
    auto* menu = dynamic_cast<Layer*>(harness.runningScene()->getChildren().front());
    quillamore::openLanguageSelection(menu);
    harness.step();

    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(640, 960);
    Director* director = Director::getInstance();
    for (auto _ : state) {
        renderer->beginFrame(Color4B{0, 0, 0, 255});
        director->drawScene(*renderer);
        renderer->endFrame();
    }
    quillamore::resetApplicationForTests();
}
BENCHMARK(BM_MainMenuWithLanguagePopupDraw)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
