#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace ironwake {

class RectTransform;

// For calls made every frame: `SetActive` walks the object's tree even when nothing changes.
inline void SetActiveFast(SceneObject& object, bool active) {
    if (object.IsActiveSelf() != active) object.SetActive(active);
}

// The names from the root down, without a leading separator: "Ship/Deck/Mast".
inline std::string FullPath(const SceneObject& object) {
    return object.Path().substr(1);
}

// Gives `self` the anchors, size and pivot of `source`, and then its parent.
void CopyFromRectTransform(RectTransform& self, const RectTransform& source);

// The next waypoint of a ship that circles a target: the nearest point of the circle, moved on by a step.
// Which way is clockwise depends on the side that the target lies on.
Vec3 GetNearestPositionAroundTarget(const SceneObject& object, Vec3 targetPosition, float radius, float degreesStep,
                                    bool clockWise);

}  // namespace ironwake
