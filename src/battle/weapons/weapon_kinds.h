#pragma once

#include "battle/weapons/weapon.h"

namespace ironwake {

// A gun that fires all its barrels at once, each with its share of the damage.
class SalvoWeapon : public Weapon {
public:
    void Shot() override;

protected:
    explicit SalvoWeapon(EffectType hitEffect) : _hitEffect(hitEffect) {}

private:
    EffectType _hitEffect;
};

class TurretWeapon final : public SalvoWeapon {
public:
    TurretWeapon() : SalvoWeapon(EffectType::Big) {}
};

class MachinegunWeapon final : public SalvoWeapon {
public:
    MachinegunWeapon() : SalvoWeapon(EffectType::Small) {}
};

// Level tubes that take turns to drop a torpedo into the sea.
class TorpedoWeapon final : public Weapon {
public:
    void Shot() override;

private:
    bool RotatingToTargetVert() override { return false; }
};

// A rack that looses its rockets one by one.
class RocketWeapon final : public Weapon {
public:
    void Shot() override;
};

}  // namespace ironwake
