/*
 * Lists enabled renderers in the global scene and decides whether a camera's view shows one.
 * IsVisible puts the question of IsVisibleIn to each listed camera.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <stdexcept>

#include "base/globals.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/render/render_scene.h"

namespace ironwake {

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    if (!SharedMaterial) throw std::logic_error(Object().Path() + " has no material to copy");
    // Assigning another SharedMaterial later leads to a fresh copy; until then, repeated calls
    // return the same one.
    if (SharedMaterial != _ownMaterial) SharedMaterial = _ownMaterial = SharedMaterial->Copy();
    return _ownMaterial;
}

bool Renderer::IsVisible() const {
    const auto isInView = [this](const Camera* camera) { return IsVisibleIn(camera->View()); };
    return IsActiveAndEnabled() && std::ranges::any_of(Global<RenderScene>().Cameras, isInView);
}

bool Renderer::IsVisibleIn(const CameraView& view) const {
    if (!IsDrawn || !SharedMaterial || !view.Layers.Contains(Object().Layer) || IsEmpty()) return false;
    // Bit n stands for level n: with levels 0b0110, level 2 shows it and level 0 hides it. The
    // bounds are left for last, as they may walk over every particle or knot.
    if (_lodGroup && _lodGroup->IsEnabled() && (_lodLevels >> _lodGroup->LevelIn(view) & 1) == 0) return false;
    return view.Sees(WorldBounds());
}

void Renderer::OnEnable() {
    Global<RenderScene>().Renderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Global<RenderScene>().Renderers, this);
}

}  // namespace ironwake
