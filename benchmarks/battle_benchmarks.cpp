/*
 * Measures how long a crowded battle takes per frame, at two graphics levels and with or without
 * the view from above. The driver taps its way from the first screen into the battle, BusyBattle
 * then keeps the fight equally heavy, and each timed pass simulates one frame and presents it.
 * Untimed frames come first, so that neither the build-up nor first-use costs reach the figures.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>

#include "busy_battle.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gpu/graphics_device.h"
#include "engine/scene/time.h"
#include "presentation/camera/ship_camera.h"
#include "support/temp_folder.h"

namespace ironwake {
namespace {

constexpr int kSettlingFrames = 240;
// Enough for every shader to have been compiled.
constexpr int kWarmUpFrames = 100;

// Takes a copy, so sorting leaves the caller's order alone. The index is rounded down: of 300
// values, a share of 0.95 gives 0.95 * 299 = 284.05, hence the value at index 284. An empty list
// makes `at` throw.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

// Whole frames, simulated and drawn, interface included. The CPU column counts all of a software renderer's threads.
void BusyBattleAt720p(benchmark::State& state) {
    const TempFolder data;
    std::ostringstream output;
    Driver driver({.DataFolder = data.Path(), .Seed = 1, .DrawsFrames = false}, output);
    Prefs().SetInt("GraphicsLevel", static_cast<int32_t>(state.range(0)));
    driver.RunScript("until Accept\ntap Accept\nwait 2");
    BusyBattle battle(driver);
    if (state.range(1)) ShipCamera::Instance()->ToGlobalModeBtnOnPress();

    const auto drawFrame = [&] {
        battle.RunFrame();
        Global<FrameRenderer>().Present();
    };
    // These frames are simulated but not presented. With the warm-up they make 340, so the 300
    // timed ones are frames 341 to 640 and take in four sinkings, at 360, 450, 540 and 630.
    for (int i = 0; i < kSettlingFrames; ++i) battle.RunFrame();
    for (int i = 0; i < kWarmUpFrames; ++i) drawFrame();

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const double start = driver.WallSeconds();
        drawFrame();
        milliseconds.push_back((driver.WallSeconds() - start) * 1000);
    }
    // Figures from a battle that logged errors or ran slowed down would not compare with others,
    // so such a run reports an error and no counters.
    if (!driver.Errors().empty() || Time::Scale() < 1) return state.SkipWithError("The battle did not run undisturbed");

    state.counters["p50_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p95_ms"] = Percentile(milliseconds, 0.95);
    state.counters["draws"] = Global<GraphicsDevice>().Statistics.DrawCalls;
    state.counters["triangles"] = Global<GraphicsDevice>().Statistics.Triangles;
}
BENCHMARK(BusyBattleAt720p)
    ->ArgNames({"graphics", "top_view"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Iterations(300)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ironwake
