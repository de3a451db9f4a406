// The hospital: its build with warm and with cold caches; one frame (update and draw off-screen at
// 640 x 960) mid-treatment, plucker 1 holding a splinter with another on the plate; and one frame and
// one bandage tap after N taps on the bandage button (each tap leaves a sprite in the room).

#include "app/GameState.h"
#include "hospital/hospitalview.h"
#include "support/RoomBench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace engine;

using bench_support::roomBenchOptions;

void buildRoom() {
    bench_support::buildRoom<quillamore::hospitalview>();
}

void resetHospital() {
    for (int& element : hosptialingry) element = 0;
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

void BM_HospitalBuildWarm(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    char_selected = 1;
    resetHospital();
    buildRoom();
    for (auto _ : state) buildRoom();
}
BENCHMARK(BM_HospitalBuildWarm)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_HospitalBuildCold(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    char_selected = 1;
    resetHospital();
    for (auto _ : state) {
        state.PauseTiming();
        bench_support::emptyTheCaches();
        state.ResumeTiming();
        buildRoom();
    }
}
BENCHMARK(BM_HospitalBuildCold)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_HospitalFrameMidTreatment(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    char_selected = 1;
    resetHospital();
    hosptialingry[1] = 1;  // the laser wounds are gone
    buildRoom();
    harness.advance(1.5f);
    // Plucker 1 from its button: the cat's first splinter to the plate, then the second one gripped.
    const Vec2 button{660, 580}, first{395, 555}, plate{100, 290}, second{375, 420};
    harness.touchDown(button.x, button.y);
    harness.advance(0.6f);
    moveAlong(harness, button, first);
    moveAlong(harness, first, plate);
    moveAlong(harness, plate, second);
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(640, 960);
    float x = second.x;
    for (auto _ : state) {
        x = x == second.x ? second.x + 1 : second.x;
        harness.touchMove(x, second.y);
        bench_support::updateAndDraw(*renderer);
    }
    harness.touchUp(x, second.y);
}
BENCHMARK(BM_HospitalFrameMidTreatment)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

// Taps on the bandage button (cotton done), each leaving one more sprite parked in the room.
void tapBandages(Harness& harness, int taps) {
    for (int tap = 0; tap < taps; ++tap) harness.tap(660, 220);
}

// The cat's hospital built with the cotton done, then N taps on the bandage button.
void buildWithBandageTaps(Harness& harness, int taps) {
    char_selected = 1;
    resetHospital();
    hosptialingry[5] = 1;
    buildRoom();
    tapBandages(harness, taps);
}

void BM_HospitalFrameAfterBandageTaps(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    buildWithBandageTaps(harness, static_cast<int>(state.range(0)));
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(640, 960);
    for (auto _ : state) bench_support::updateAndDraw(*renderer);
}
BENCHMARK(BM_HospitalFrameAfterBandageTaps)
    ->Arg(0)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

void BM_HospitalBandageTapAfterTaps(benchmark::State& state) {
    Harness harness(roomBenchOptions());
    buildWithBandageTaps(harness, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // Back to the same count each time, so every measured tap is the (N + 1)th.
        buildWithBandageTaps(harness, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        tapBandages(harness, 1);
    }
}
BENCHMARK(BM_HospitalBandageTapAfterTaps)
    ->Arg(0)
    ->Arg(100)
    ->Iterations(200)  // each one rebuilds the room and taps N times first, untimed
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
