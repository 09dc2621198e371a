/*
 * Sorts the renderers below a drone into two level lists by name, once, in Start, and hands both
 * lists to the `LodGroup` found there. On the way it keeps one renderer per level as a marker, and
 * ActiveLOD later reads the level from the visibility of these markers alone.
 */
#include "presentation/effects/drones/drone_lods_controller.h"

#include "engine/assets/component_type.h"
#include "engine/render/meshes/lod_group.h"

namespace ironwake {
namespace {

struct RendererLOD {
    bool IsNear;
    bool IsFar;
};

RendererLOD LevelsOf(const std::string& name) {
    // A name such as "Body_LOD2" gets neither flag, so its renderer joins no level.
    if (name.find("LOD") != std::string::npos) return {name.ends_with("LOD0"), name.ends_with("LOD1")};
    return {true, name.find("Drone_engine") == std::string::npos};
}

}  // namespace

REGISTER_COMPONENT(DroneLodsController);

void DroneLodsController::Start() {
    LODGroup = Object().GetComponentInChildren<LodGroup>();
    ViewRenderers = Object().GetComponentsInChildren<Renderer>();

    LodLevel near{.ScreenHeight = 0.02f};
    LodLevel far{.ScreenHeight = 0.01f};
    for (const Ref<Renderer>& renderer : ViewRenderers) {
        const auto [isNear, isFar] = LevelsOf(renderer->Object().Name);
        if (isNear) near.Renderers.push_back(renderer);
        if (isFar) far.Renderers.push_back(renderer);
        // A renderer shared by both levels can't mark the near one: it would be visible at the far
        // level too, and ActiveLOD, which asks level 0 first, would report 0 there.
        if (!_lodMarkers[0] && isNear && !isFar) _lodMarkers[0] = renderer;
        if (!_lodMarkers[1] && isFar) _lodMarkers[1] = renderer;
    }
    LODGroup->SetLevels({std::move(near), std::move(far)});
}

int DroneLodsController::ActiveLOD() const {
    for (int level = 0; level < kLevelCount; ++level) {
        if (_lodMarkers[level] && _lodMarkers[level]->IsVisible()) return level;
    }
    return kLevelCount;
}

}  // namespace ironwake
