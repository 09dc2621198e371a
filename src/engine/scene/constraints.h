#pragma once

#include "engine/math/axes.h"
#include "engine/scene/component.h"

namespace ironwake {

// Makes an object follow another without being its child, so that it outlives it. It acts after each frame's
// updates, and leaves the object where it is while there is no source.
class Constraint : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("source", self.Source);
        field("offset", self.Offset);
        field("axes", self.FollowedAxes);
    }

    Ref<SceneObject> Source;
    // In world space: units for a position, Euler degrees for a rotation.
    Vec3 Offset;
    Axes FollowedAxes = kAllAxes;
};

class PositionConstraint final : public Constraint {
    void LateUpdate() override;
};

class RotationConstraint final : public Constraint {
    void LateUpdate() override;
};

}  // namespace ironwake
