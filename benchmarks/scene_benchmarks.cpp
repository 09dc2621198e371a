/*
 * Measures what scene objects cost: a frame in which most of them are idle, and the making and
 * destroying of a small tree from a template. Bollard is a component that has data but no Update,
 * Drifter one that moves its object in every frame.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "serialization/json.h"
#include "support/empty_game.h"

namespace ironwake {
namespace {

class Bollard final : public Component {
public:
    // These names are the keys in the template written below; renaming one here means renaming it
    // there.
    static void Fields(auto& self, auto&& field) {
        field("label", self._label);
        field("neighbour", self._neighbour);
    }

private:
    std::string _label;
    Ref<SceneObject> _neighbour;
};
// Lets templates name the component. Drifter goes without, as it is only added from code.
REGISTER_COMPONENT(Bollard);

class Drifter final : public Component {
    // One unit a second, so every busy object has a new position in each frame.
    void Update() override { Object().SetLocalPosition(Object().LocalPosition() + kForward * Time::Delta()); }
};

void FrameOf10000IdleAnd1000UpdatingObjects(benchmark::State& state) {
    EmptyGame game;
    for (int i = 0; i < 10'000; ++i) SceneObject::Create("Idle")->AddComponent<Bollard>();
    for (int i = 0; i < 1'000; ++i) SceneObject::Create("Busy")->AddComponent<Drifter>();
    for (auto _ : state) App().RunFrame();
}
BENCHMARK(FrameOf10000IdleAnd1000UpdatingObjects)->Unit(benchmark::kMicrosecond);

void InstantiateAndDestroy50Objects(benchmark::State& state) {
    EmptyGame game;
    Json quay;
    // Counts from 1 to make 49 children, which with the root are the 50 objects of the name.
    for (int i = 1; i < 50; ++i) {
        quay["children"]["Bollard" + std::to_string(i)] =
            Json::Parse(R"({"Bollard": {"label": "a", "neighbour": "/"}})");
    }
    game.Folder.Write("Quay.json", quay.Dump());
    Resources::AddFolder(game.Folder.Path());

    for (auto _ : state) {
        Instantiate(LoadTemplate("Quay"))->Destroy();
        // Destroy is used here, not DestroyImmediate, so the frame that follows it belongs to the
        // cost being measured.
        App().RunFrame();
    }
}
BENCHMARK(InstantiateAndDestroy50Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ironwake
