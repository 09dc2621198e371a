#pragma once

#include "base/guid.h"
#include "engine/scene/scene_object.h"

namespace ironwake {

class ShipController;

inline constexpr int kSceneryTeam = 0;
inline constexpr int kPlayerTeam = 1;
inline constexpr int kEnemyTeam = 2;

enum class EffectType : uint8_t { None, Big, Small, Torpedo, Laser, Mine };
enum class DamageDealerType { Ship, Drone };

// One blow on its way to a target: how hard it is, who dealt it, and where it lands.
struct HitInfo {
    double Ammount = 0;
    Guid PlayerId;
    ironwake::EffectType EffectType = ironwake::EffectType::None;
    Ref<ShipController> Instigator;
    bool IsCritical = false;
    Vec3 Position;
    Vec3 Normal;
    DamageDealerType Dealer = DamageDealerType::Ship;

    HitInfo() = default;

    // These deal at least one point, however small the amount.
    HitInfo(double amount, DamageDealerType dealer, Ref<ShipController> instigator = {});
    HitInfo(ironwake::EffectType effectType, double amount, DamageDealerType dealer,
            Ref<ShipController> instigator = {});
};

bool RollCritical(double chanceInPercent);

// Whatever a projectile can strike: a ship, but also a rock or the sea.
class IHitable {
public:
    int TeamId = kSceneryTeam;

    virtual void ApplyHit(const HitInfo& hitInfo, bool shield = false) = 0;

protected:
    ~IHitable() = default;
};

// Whatever a support drone can mend.
class IHillable {
public:
    virtual void ApplyHill(double amount) = 0;
    virtual void RepairArmor(double amount) = 0;

protected:
    ~IHillable() = default;
};

// Whatever a gunner must lead.
class IMovement {
public:
    virtual Vec3 GetVelocity() const = 0;

protected:
    ~IMovement() = default;
};

}  // namespace ironwake
