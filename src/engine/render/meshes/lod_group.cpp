/*
 * Picks the level of detail for a group of renderers from the height it takes up in a view.
 * `SetLevels` ties each renderer to the group with a bit mask of its levels and measures the
 * meshes in the group's local space. `LevelIn` then only has to scale and project that measure.
 */
#include "engine/render/meshes/lod_group.h"

#include "engine/assets/component_type.h"
#include "engine/render/cameras/camera_view.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/render_scene.h"

namespace ironwake {
namespace {

// Ships are assembled while they are still growing from nothing, so poses are followed locally rather than undone.
Mat4 PoseWithin(const SceneObject& object, const SceneObject& ancestor) {
    // Stops with the identity at the ancestor, or at an object without a parent, whose own pose is
    // then left out.
    if (&object == &ancestor || !object.Parent()) return Mat4(1);
    const Mat4 local = ComposeMatrix(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    return PoseWithin(*object.Parent(), ancestor) * local;
}

}  // namespace

REGISTER_COMPONENT(LodGroup);

void LodGroup::SetLevels(std::vector<LodLevel> levels) {
    // The former renderers are released first, so any that are not in the new levels no longer
    // point to this group.
    for (const LodLevel& level : std::exchange(_levels, std::move(levels))) {
        for (const Ref<Renderer>& renderer : level.Renderers) {
            if (renderer) renderer->_lodGroup = nullptr;
        }
    }
    for (size_t level = 0; level < _levels.size(); ++level) {
        for (const Ref<Renderer>& renderer : _levels[level].Renderers) {
            if (!renderer) continue;
            // The mask is cleared the first time a renderer is met and then gathers bits: one in
            // levels 0 and 2 ends with 1 | 4 = 5.
            if (std::exchange(renderer->_lodGroup, this) != this) renderer->_lodLevels = 0;
            renderer->_lodLevels |= 1u << level;
        }
    }
    MeasureRenderers();
}

int LodGroup::LevelIn(const CameraView& view) const {
    // Mirrored objects have negative scales, which must not shrink the size.
    const Vec3 scale = glm::abs(Object().Scale());
    const float size = _localSize * std::max({scale.x, scale.y, scale.z});
    const float height = view.RelativeHeight(Object().TransformPoint(_localCenter), size);

    const int count = static_cast<int>(_levels.size());
    // The quality setting is where the search starts, so finer levels are skipped. With thresholds
    // 0.5 and 0.2, a height of 0.3 gives level 1, and 0.1 gives 2, the count, which means no
    // level.
    int level = Clamp(Global<RenderQuality>().MaximumLodLevel, 0, std::max(count - 1, 0));
    while (level < count && height < _levels[level].ScreenHeight) ++level;
    return level;
}

void LodGroup::MeasureRenderers() {
    std::vector<Vec3> corners;
    for (const LodLevel& level : _levels) {
        for (const Ref<Renderer>& renderer : level.Renderers) {
            const Ref<MeshRenderer> solid = renderer.As<MeshRenderer>();
            if (!solid || !solid->SharedMesh) continue;
            const Bounds part = solid->SharedMesh->LocalBounds().Transformed(PoseWithin(solid->Object(), Object()));
            // Two opposite corners are enough to enclose an axis-aligned box.
            corners.insert(corners.end(), {part.Min, part.Max});
        }
    }
    // Without meshes, a box around the origin stands in, so the size is not zero.
    const Bounds whole = corners.empty() ? Bounds::FromCenter(Vec3(0), Vec3(1)) : Bounds::Around(corners);
    _localCenter = whole.Center();
    _localSize = std::max({whole.Size().x, whole.Size().y, whole.Size().z});
}

}  // namespace ironwake
