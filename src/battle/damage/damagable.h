#pragma once

#include <deque>
#include <optional>

#include "battle/damage/entity_active_effects.h"
#include "battle/damage/hit_info.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "shared_logic/modules/armor_info.h"

namespace ironwake {

class AimRail;
class CalculatorModule;
class IBattleEffects;
class IBattleUi;
class MeshCollider;
class ViewRail;

// Anything in battle that can be hurt, mended and destroyed: a ship, a drone or an enemy torpedo. Armour takes
// a hit first, and health the rest. It counts as dead until it is given its maxima with a refill.
class Damagable : public Component, public IHitable, public IHillable {
public:
    // Not raised when the field is merely cleared.
    Event<Ref<Damagable>> OnDestroyed;

    bool IsLocalPlayer = false;
    EntityActiveEffects Effects;
    Guid UniqueId = Guid::NewGuid();
    std::optional<ironwake::ArmorInfo> ArmorInfo;
    double Health = 0;
    double Armor = 0;
    Ref<ironwake::ViewRail> ViewRail;
    Ref<ironwake::AimRail> AimRail;

    // Hits that the marker over the entity has yet to show. The marker shares them, to show the last blow too.
    const std::shared_ptr<std::deque<HitInfo>> DamageQueue = std::make_shared<std::deque<HitInfo>>();

    bool IsDead() const { return Health <= 0; }

    // False for what flies, which torpedoes cannot reach.
    virtual bool IsGroundEntity() const { return false; }

    void ApplyHit(const HitInfo& hitInfo, bool shield = false) override;
    void ApplyHill(double amount) override;
    void RepairArmor(double amount) override;

    // Both clamp. Health of 0 kills.
    void SetHealth(double amount);
    void SetArmor(double amount);
    void SetHealthInfo(const ironwake::ArmorInfo& info, bool shouldUpdateHealth);

    double GetMaxHealth() const { return ArmorInfo.value().Health; }
    double GetMaxArmor() const { return ArmorInfo.value().Armor; }
    float GetNormalizedHealth() const { return Share(Health, GetMaxHealth()); }
    float GetNormalizedArmor() const { return Share(Armor, GetMaxArmor()); }

    // Where to aim: `offset` runs from 0 at the stern to 1 at the bow.
    Vec3 GetShootingPoint(float offset) const;

    // Added to an aim at the middle, this spreads shots along the hull.
    Vec3 GetScatterOffset(float offset) const { return Object().Position() - GetShootingPoint(offset); }

    // The hull's nearest point, drawn towards the centre by `centerAspect`.
    Vec3 GetClosestShootingPoint(Vec3 shooterPosition, float centerAspect) const;

    virtual void KillEntity();

protected:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    virtual void ApplyHitEffect(const HitInfo& hitInfo);
    virtual void PlayDestroyEffect() {}

    Injected<CalculatorModule> _calculator;
    Injected<IBattleEffects> _battleEffects;

private:
    static float Share(double amount, double maximum) {
        return maximum > 0 ? Clamp01(static_cast<float>(amount / maximum)) : 0;
    }

    void KillEntityCheck();
    Routine HpRegen();

    Injected<IBattleUi> _ui;
    Ref<MeshCollider> _mainCollider;
};

}  // namespace ironwake
