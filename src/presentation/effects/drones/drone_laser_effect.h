#pragma once

#include <optional>

#include "battle/stage/battle_effects.h"
#include "presentation/effects/particle_group.h"
#include "presentation/effects/visual_effect.h"

namespace ironwake {

class LineRenderer;

// A drone's beam: a line with particles at both ends, which its user aims every frame. Once stopped, it is free
// when the last of them has died.
class DroneLaserEffect : public VisualEffect, public IDroneBeam {
public:
    static constexpr float MaxDistance = 200;

    static void Fields(auto& self, auto&& field) {
        field("start", self.StartTransform);
        field("end", self.EndTransform);
    }

    std::optional<float> CurrentShotDist;
    // Both have their up axis pointing back along the beam.
    Ref<SceneObject> StartTransform;
    Ref<SceneObject> EndTransform;
    Vec3 LaserStartPosition{0};
    Vec3 LaserEndPosition{0};
    Vec3 LaserDirection{0};

    // Whether the beam is wanted, and whether anything of it still shows.
    bool Active = false;
    bool Visible = false;

    float Distance() const { return CurrentShotDist.value_or(MaxDistance); }

    void Aim(Vec3 start, Vec3 end) override;
    void Stop() override;

private:
    void Wake() override;
    Routine PlayTask() override;

    void UpdatePositions();
    void SetEffectEnabled(bool enabled);

    Ref<LineRenderer> _lineRenderer;
    ParticleGroup _particleSystems;
};

// The beam of a drone that mends.
class HealLaserEffect final : public DroneLaserEffect {};

}  // namespace ironwake
