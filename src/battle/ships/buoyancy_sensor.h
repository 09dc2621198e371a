#pragma once

#include "engine/scene/component.h"

namespace ironwake {

class BuoyancyController;
class RigidBody;

// One point at which the sea holds a hull up and holds it back.
class BuoyancySensor final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("height", self.Height);
        field("integrity", self.Integrity);
        field("dragMult", self.DragMult);
    }

    // In world units, whatever the ship's scale.
    float Height = 1;
    // 1 when intact, 0 when flooded.
    float Integrity = 1;
    float DragMult = 1;
    Ref<BuoyancyController> Owner;

    // The share of the probe that is under water, and its motion through the water weighted by direction.
    float SubmersionRate = 0;
    Vec3 Drag;

    Vec3 Position() const { return Object().Position(); }
    Vec3 SubmersionCenter() const { return Position() + _submersionOffset; }
    float GetDragMultiplier() const { return Lerp(kFloodedDragMult, DragMult, Integrity); }

    void RefreshSubmersion();
    void RefreshDrag(const RigidBody& rb, Vec3 forward, Vec3 right, Vec3 up);

private:
    static constexpr float kFloodedDragMult = 2;

    Vec3 _submersionOffset;
};

}  // namespace ironwake
