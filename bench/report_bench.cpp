// What one press of Send costs: the Base64 text of the picture, the report body at its text bounds,
// and the whole Send on the feedback screen (the picture composed, saved as PNG, read back, encoded,
// the body built and the request handed to the client), with the build's placeholder art.

#include "app/GameState.h"
#include "feedback/Base64.h"
#include "feedback/FeedBack.h"
#include "feedback/ReportBody.h"

#include <engine/base/Director.h>
#include <engine/scene/EditBox.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

void BM_Base64(benchmark::State& state) {
    const std::vector<unsigned char> bytes(static_cast<std::size_t>(state.range(0)), 0xA5);
    for (auto _ : state) benchmark::DoNotOptimize(quillamore::base64_encode(bytes.data(), bytes.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Base64)->Arg(64 << 10)->Arg(600 << 10);

// Every typed character escaped into an entity, the picture at the size of a busy 320 x 480 screen.
void BM_ReportBodyAtItsBounds(benchmark::State& state) {
    quillamore::BugReport report;
    report.email = std::string(quillamore::kMaxEmailCharacters, '&');
    report.description = std::string(quillamore::kMaxDescriptionCharacters, '"');
    report.screenshotBase64 = std::string(quillamore::base64Length(600 << 10), 'A');
    report.deviceDateTime = quillamore::deviceDateTime(2026, 1, 5, 9, 3, 7);
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string body = quillamore::reportBody(report, "http://tempuri.org/");
        size = body.size();
        benchmark::DoNotOptimize(body.data());
    }
    // A label, not a counter: the CSV that scripts/bench reads wants the same counters on every row.
    state.SetLabel("body of " + std::to_string(size) + " bytes");
}
BENCHMARK(BM_ReportBodyAtItsBounds);

void BM_SendOnTheFeedbackScreen(benchmark::State& state) {
    setenv("QUILLAMORE_FEEDBACK_ENDPOINT", "http://127.0.0.1:9/Feedback.asmx", 1);
    engine::Harness::Options options;
    options.assetFolder = QUILLAMORE_BENCH_ASSETS;
    engine::Harness harness(options);
    engine::Director::getInstance()->runWithScene(quillamore::FeedBack::scene());
    harness.step();
    auto* screen = dynamic_cast<quillamore::FeedBack*>(harness.runningScene()->getChildren().front());
    harness.touchDown(100, 100);
    for (int i = 1; i <= 30; ++i) harness.touchMove(100 + i * 20, 100 + i * 28), harness.step();
    harness.touchUp(700, 940);
    harness.step();
    screen->emailField()->setTextAsTyped("child@example.org");
    screen->descriptionField()->setTextAsTyped(std::string(2000, 'x'));
    for (auto _ : state) {
        screen->Call_FeedBack_Send(nullptr);
        // The recording client fails the request in the next frame, which hands the screen back.
        harness.step();
    }
    unsetenv("QUILLAMORE_FEEDBACK_ENDPOINT");
}
BENCHMARK(BM_SendOnTheFeedbackScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
