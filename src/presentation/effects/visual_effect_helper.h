/*
 * Declares the effects that battle code can ask for through IBattleEffects without knowing the
 * effect classes. The class has no fields: what lasts between calls is in the pools and in the
 * handles that callers keep.
 */
#pragma once

#include "battle/stage/battle_effects.h"

namespace ironwake {

// Turns what happens in the battle into effects: each call takes one from its pool, places it and plays it.
class VisualEffectHelper final : public IBattleEffects {
public:
    // Shows nothing for EffectType::None or for a hit at the origin.
    void PlayDamageEffect(const HitInfo& hitInfo) override;
    void PlayDestroyEffect(ShipController& ship) override;
    void PlayDestroyEffect(SceneObject& drone) override;
    void PlayRespawnEffect(SceneObject& target, Ref<ViewRail> viewRail) override;
    void PlayWaterHitEffect(Vec3 position) override;
    void PlayWaterHitSmallEffect(Vec3 position) override;
    void PlayOpenChestEffect(Vec3 position) override;
    void ChestRespawnEffect(SceneObject& chest) override;

    void PlayShootEffect(std::string_view effectName, const SceneObject& muzzle) override;
    void PlaySurfaceHitEffect(std::string_view effectName, Vec3 position, Vec3 normal) override;
    Ref<ITrail> PlayTrailEffect(std::string_view effectName, SceneObject& parent) override;
    Ref<IDroneBeam> PlayDroneBeam(std::string_view effectName) override;
    // Pass the handle from the previous call as held to go on with the same beam. If it is empty
    // or now shows another laser, a different beam is used, so keep the returned handle in its
    // place.
    Ref<ILastingEffect> PlayLaserEffect(Ref<ILaserSource> laser, Ref<ILastingEffect> held, float spawnLag) override;

    float PlayHealShieldAppear(ShipController& ship) override;
    Ref<ILastingEffect> PlayHealShieldApplied(ShipController& ship) override;
    void PlayHealShieldDisappear(ShipController& ship) override;
};

}  // namespace ironwake
