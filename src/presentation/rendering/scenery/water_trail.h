#pragma once

#include "engine/scene/component.h"

namespace ironwake {

class Renderer;
class ShipController;
class TrailRenderer;

// A ship's wake, on a child of the ship. It lies flat on the sea however the ship rolls, and shows while the ship is
// afloat and in view.
class WaterTrail final : public Component {
private:
    void Start() override;
    void Update() override;
    bool IsHullVisible() const;

    Ref<TrailRenderer> _TrailRenderer;
    Ref<SceneObject> _hull;
    Vec3 _placeOnShip{0};
    float _strength = 0;
};

// The collar of foam around a ship, on a child of the ship: a sheet that takes the hull's size, and whose bow wave
// grows with the ship's speed.
class HullFoam final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("bow", self._bow);
        field("stern", self._stern);
    }

private:
    void Start() override;
    void LateUpdate() override;

    // The ends of the waterline.
    Ref<SceneObject> _bow;
    Ref<SceneObject> _stern;
    Ref<ShipController> _ship;
    Ref<Renderer> _sheet;
};

}  // namespace ironwake
