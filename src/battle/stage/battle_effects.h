#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

// What the battle asks to be shown and heard. The presentation layer answers; nothing here changes the fight.

namespace ironwake {

class ShipController;
class ViewRail;
struct HitInfo;

// The wake of a projectile.
class ITrail {
public:
    // Leaves the trail behind, to fade by itself.
    virtual void Detach() = 0;

protected:
    ~ITrail() = default;
};

// A pooled effect that shows until it is stopped. It is then somebody else's: forget it.
class ILastingEffect {
public:
    virtual void Stop() = 0;

protected:
    ~ILastingEffect() = default;
};

// A drone's beam, which the drone aims every frame.
class IDroneBeam : public ILastingEffect {
public:
    virtual void Aim(Vec3 start, Vec3 end) = 0;

protected:
    ~IDroneBeam() = default;
};

// What a laser's beam follows while it shows.
class ILaserSource {
public:
    virtual const SceneObject& Muzzle() const = 0;
    virtual Vec3 RayEnd() const = 0;
    virtual float BeamSeconds() const = 0;

protected:
    ~ILaserSource() = default;
};

class IBattleEffects {
public:
    virtual ~IBattleEffects() = default;

    virtual void PlayDamageEffect(const HitInfo& hitInfo) = 0;
    virtual void PlayDestroyEffect(ShipController& ship) = 0;
    virtual void PlayDestroyEffect(SceneObject& drone) = 0;
    virtual void PlayRespawnEffect(SceneObject& target, Ref<ViewRail> viewRail) = 0;
    virtual void PlayWaterHitEffect(Vec3 position) = 0;
    virtual void PlayWaterHitSmallEffect(Vec3 position) = 0;
    virtual void PlayOpenChestEffect(Vec3 position) = 0;
    virtual void ChestRespawnEffect(SceneObject& chest) = 0;

    // Effects that the tables or templates name.
    virtual void PlayShootEffect(std::string_view effectName, const SceneObject& muzzle) = 0;
    virtual void PlaySurfaceHitEffect(std::string_view effectName, Vec3 position, Vec3 normal) = 0;
    virtual Ref<ITrail> PlayTrailEffect(std::string_view effectName, SceneObject& parent) = 0;
    virtual Ref<IDroneBeam> PlayDroneBeam(std::string_view effectName) = 0;

    // Restarts `held` if the laser still has a beam, and otherwise takes a new one.
    virtual Ref<ILastingEffect> PlayLaserEffect(Ref<ILaserSource> laser, Ref<ILastingEffect> held, float spawnLag) = 0;

    // The three stages of the healing shield. The first returns the seconds until the second is due.
    virtual float PlayHealShieldAppear(ShipController& ship) = 0;
    virtual Ref<ILastingEffect> PlayHealShieldApplied(ShipController& ship) = 0;
    virtual void PlayHealShieldDisappear(ShipController& ship) = 0;
};

class IBattleSounds {
public:
    virtual ~IBattleSounds() = default;

    virtual void PlaySound2D(std::string_view trackName) = 0;
    virtual void PlaySound3D(std::string_view trackName, Vec3 position) = 0;
};

}  // namespace ironwake
