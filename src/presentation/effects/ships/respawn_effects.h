#pragma once

#include "presentation/effects/particle_group.h"
#include "presentation/effects/visual_effect.h"

// The water that a ship or a chest throws up as it enters the battle.

namespace ironwake {

class ViewRail;

// Starts the two splashes of a new ship, which then run on by themselves.
class ShipRespawnEffect final : public VisualEffect {
public:
    Ref<SceneObject> Target;
    Ref<ironwake::ViewRail> ViewRail;

    void Stop() { Release(); }

private:
    Routine PlayTask() override;
};

// Plays all its particle systems once, when and where a subclass says.
class JumpRespawnEffect : public VisualEffect {
public:
    Ref<SceneObject> Target;

    void Stop();

protected:
    bool HasParticles() const { return !_particleSystems.IsEmpty(); }
    Routine Splash();

private:
    void Wake() override { _particleSystems = ParticleGroup(Object(), Inactive::Include); }

    ParticleGroup _particleSystems;
};

// On the water below a chest.
class MineJumpRespawnEffect final : public JumpRespawnEffect {
private:
    Routine PlayTask() override;
};

// On the water at a ship's stern.
class ShipJumpRespawnEffect final : public JumpRespawnEffect {
public:
    Ref<ironwake::ViewRail> ViewRail;

private:
    Routine PlayTask() override;
};

// Where a ship was when the effect started, but not before the ship lies level at the surface.
class ShipDownWaterEffect final : public JumpRespawnEffect {
private:
    Routine PlayTask() override;

    bool IsTargetAfloat() const;
};

}  // namespace ironwake
