/*
 * Measures particles and the drawing of a whole scene. The two particle benchmarks share
 * MakeFountain and split the work: one advances the simulation, the other turns particles that
 * stand still into quads. The seascape is presented as it is, once for each of three kinds of edge
 * smoothing, without advancing the game in between.
 */
#include <benchmark/benchmark.h>

#include "base/enum_names.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/particles/particle_quads.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/render_scene.h"
#include "support/empty_game.h"
#include "support/sample_seascape.h"

namespace ironwake {
namespace {

// A fountain that holds about 5,000 particles, a sixtieth of which die and are replaced in each frame.
Ref<ParticleSystem> MakeFountain() {
    // The steady number is rate times lifetime, 2500 * 2 = 5000, which stays below the limit of
    // 6000. At 30 steps a second about 83 particles are born in each; raising the rate beyond 3000
    // would let the limit decide instead.
    const auto system = SceneObject::Create("Fountain")->AddComponent<ParticleSystem>();
    system->Settings = {.Looping = true,
                        .Prewarm = true,
                        .Rate = 2500,
                        .MaxParticles = 6000,
                        .Angle = 20,
                        .Lifetime = 2,
                        .Speed = {5, 9},
                        .Gravity = 1,
                        .Drag = 0.5f};
    system->Look.SizeOverLife = Curve::Linear({{0, 0.5f}, {1, 2}});
    system->Look.ColorOverLife = {{{0, kWhite}, {1, kClear}}};
    // Run after the settings and the look are in place. BuildQuadsOf5000Particles never simulates
    // by itself, so the fountain has to be full by the time it is returned.
    App().RunFrame();
    return system;
}

void Update5000Particles(benchmark::State& state) {
    EmptyGame game;
    const auto fountain = MakeFountain();
    for (auto _ : state) fountain->Simulate(1.0f / 30);
    // The number really alive at the end, to check against the 5,000 in the name.
    state.counters["particles"] = static_cast<double>(fountain->Particles().size());
}
BENCHMARK(Update5000Particles)->Unit(benchmark::kMicrosecond);

void BuildQuadsOf5000Particles(benchmark::State& state) {
    EmptyGame game;
    const auto fountain = MakeFountain();
    MeshBuilder quads;
    for (auto _ : state) {
        // Without this the quads of all earlier passes would pile up in the builder, and each pass
        // would work on a longer list.
        quads.Clear();
        AppendParticleQuads(quads, fountain->Particles(), fountain->Look, Mat4(1));
    }
}
BENCHMARK(BuildQuadsOf5000Particles)->Unit(benchmark::kMicrosecond);

// The CPU column counts all of a software renderer's threads.
void DrawSeascapeAt720p(benchmark::State& state) {
    EmptyGame game;
    MakeSampleSeascape(game.Folder);
    // The argument is the enumerator's number, from 1 to 3, so reordering EdgeSmoothing changes
    // what is measured; the label gives the name that belongs to it.
    const auto smoothing = static_cast<EdgeSmoothing>(state.range(0));
    Global<RenderQuality>().Smoothing = smoothing;
    // Presented once untimed, after the smoothing is set, so that the first frame with this
    // setting is not counted.
    Global<FrameRenderer>().Present();
    for (auto _ : state) Global<FrameRenderer>().Present();
    state.SetLabel("smoothing " + EnumName(smoothing));
}
BENCHMARK(DrawSeascapeAt720p)->DenseRange(1, 3)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ironwake
