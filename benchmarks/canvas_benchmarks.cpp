/*
 * Measures the interface on a screen of 300 widgets in four situations: left alone, with one label
 * changing, torn down and rebuilt, and merely presented. Each benchmark builds its own BusyScreen.
 * The first three time the processor's share through BusyScreen::RunFrame, while the last prepares
 * a single frame and then times the presenting alone.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/drawing/canvas_renderer.h"
#include "engine/canvas/graphics/label.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gpu/graphics_device.h"
#include "support/empty_game.h"

namespace ironwake {
namespace {

// Sixty buttons, each with two icons and two labels: 300 widgets, all on the screen.
struct BusyScreen {
    // The grid's file must be written, and both folders added, before the templates are asked for
    // by name.
    BusyScreen() {
        Game.Folder.Write("Grid.json", R"({"Canvas": {}, "GridLayout": {"columns": 6, "cell": [0, 100]}})");
        Resources::AddFolder(Game.Folder.Path());
        Resources::AddFolder(AssetsFolder() + "/../tests/assets");
        Root = Instantiate(RequireTemplate("Grid"));
        Fill();
    }

    // Adds sixty rows of five widgets under Root without clearing what is there, so a second call
    // alone would double the screen.
    void Fill() const {
        for (int i = 0; i < 60; ++i) Instantiate(RequireTemplate("GalleryRow"), Root);
    }

    // All that a frame does for the interface, short of the graphics driver's work.
    static void RunFrame() {
        CanvasSystem& canvases = Global<CanvasSystem>();
        App().RunFrame();
        canvases.Renderer().Prepare(canvases.Shown());
    }

    // Declared before Root, and therefore destroyed after it: the reference is let go while the
    // game still exists.
    EmptyGame Game;
    Ref<SceneObject> Root;
};

void ScreenOf300WidgetsUnchanged(benchmark::State& state) {
    const BusyScreen screen;
    for (auto _ : state) BusyScreen::RunFrame();
}
BENCHMARK(ScreenOf300WidgetsUnchanged)->Unit(benchmark::kMillisecond);

void ScreenOf300WidgetsWithOneCounterRunning(benchmark::State& state) {
    const BusyScreen screen;
    const Ref<Label> counter = screen.Root->FindDescendant("Price")->GetComponent<Label>();
    int count = 0;
    for (auto _ : state) {
        // The text differs from the last one in every frame, so the label can never be taken as
        // unchanged. The remainder keeps it to three digits: 999 is followed by 0.
        counter->SetText(std::to_string(++count % 1000));
        BusyScreen::RunFrame();
    }
}
BENCHMARK(ScreenOf300WidgetsWithOneCounterRunning)->Unit(benchmark::kMillisecond);

void ScreenOf300WidgetsBuilt(benchmark::State& state) {
    const BusyScreen screen;
    for (auto _ : state) {
        // Removed at once, so that the old rows are gone when Fill adds the new ones and the frame
        // lays out sixty rows, not 120.
        for (const Ref<SceneObject>& row : screen.Root->Children()) row->DestroyImmediate();
        screen.Fill();
        BusyScreen::RunFrame();
    }
}
BENCHMARK(ScreenOf300WidgetsBuilt)->Unit(benchmark::kMillisecond);

void ScreenOf300WidgetsDrawn(benchmark::State& state) {
    const BusyScreen screen;
    // The screen is run and presented once outside the loop, which keeps the cost of the first
    // presentation out of the timing.
    BusyScreen::RunFrame();
    Global<FrameRenderer>().Present();
    for (auto _ : state) Global<FrameRenderer>().Present();
    state.counters["draw_calls"] = Global<GraphicsDevice>().Statistics.DrawCalls;
}
BENCHMARK(ScreenOf300WidgetsDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ironwake
