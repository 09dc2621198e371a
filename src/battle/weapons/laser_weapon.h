#pragma once

#include "battle/stage/battle_effects.h"
#include "battle/weapons/weapon.h"

namespace ironwake {

class LineRenderer;

// A laser strikes its victim at once, whatever lies between them: the beam is only for show.
class LaserWeapon final : public Weapon, public ILaserSource {
public:
    static void Fields(auto& self, auto&& field) {
        Weapon::Fields(self, field);
        field("chargeTime", self.ChargeTime);
        field("aimingLine", self.EffectLineRenderer);
    }

    // Seconds for which the beam shows.
    float ChargeTime = 0.5f;
    Ref<LineRenderer> EffectLineRenderer;
    Vec3 RayEndPosition{0};

    void Shot() override;

    const SceneObject& Muzzle() const override { return *ShotPoints.at(0); }
    Vec3 RayEnd() const override { return RayEndPosition; }
    float BeamSeconds() const override { return ChargeTime; }

private:
    void Update() override;
    void OnDisable() override { StopBeam(); }
    void OnGenerationFinished() override;

    Routine ShotProcess();
    Ref<Damagable> Victim() const;
    void UpdateRayEndPosition();
    void PlayShotVisualEffect(float spawnLag);
    void StopBeam();

    Ref<ILastingEffect> _LaserEffect;
};

}  // namespace ironwake
