/*
 * Copies the layout of one rectangle to another, and finds waypoints on a circle around a target.
 */
#include "foundation/scene/transform_extensions.h"

#include "base/fields.h"
#include "engine/canvas/rect_transform.h"
#include "engine/math/rotation.h"

namespace ironwake {

void CopyFromRectTransform(RectTransform& self, const RectTransform& source) {
    ForEachFieldPair(source, self, [](const auto& from, auto& to) { to = from; });
    self.Object().SetLocalPosition(source.Object().LocalPosition());
    self.MarkLayoutDirty();
    self.RebuildLayout();
    self.Object().SetParent(source.Object().Parent());
}

Vec3 GetNearestPositionAroundTarget(const SceneObject& object, Vec3 targetPosition, float radius, float degreesStep,
                                    bool clockWise) {
    const Vec3 toTarget = Normalized(targetPosition - object.Position());
    const float side = Sign(Dot(toTarget, object.Right()));
    // The side is 1 for a target on the right and -1 on the left, so the same clockWise turns
    // opposite ways.
    const float turn = (clockWise ? 1.0f : -1.0f) * side * degreesStep;
    // With no turn, an object at (0, 0, 0), a target at (10, 0, 0) and a radius of 5 give (5, 0,
    // 0). The turn swings that point around the target.
    return targetPosition - AngleAxis(turn, kUp) * toTarget * radius;
}

}  // namespace ironwake
