#pragma once

#include "battle/damage/entity_active_effects.h"
#include "engine/scene/ref.h"

namespace ironwake {

class Damagable;

// The ship hits harder the more it is hurt.
class EffectSurvivalInstincts final : public EntityEffect {
public:
    static constexpr std::string_view kId = "SurvivalInstincts";

    EffectSurvivalInstincts(Ref<Damagable> owner, double value) : EntityEffect(value), _owner(owner) {}
    std::string_view Id() const override { return kId; }
    double ApplyEffect(double val) const override;

private:
    Ref<Damagable> _owner;
};

// The ship hits harder while it is unhurt.
class EffectBulk final : public EntityEffect {
public:
    static constexpr std::string_view kId = "Bulk";

    EffectBulk(Ref<Damagable> owner, double value) : EntityEffect(value), _owner(owner) {}
    std::string_view Id() const override { return kId; }
    double ApplyEffect(double val) const override;

private:
    Ref<Damagable> _owner;
};

// A machine-gun drone's critical chance rises by so many percentage points, whatever it was.
class EffectCriticalHit final : public EntityEffect {
public:
    static constexpr std::string_view kId = "CriticalHit";

    using EntityEffect::EntityEffect;
    std::string_view Id() const override { return kId; }
    double ApplyEffect(double) const override { return EffectValue * 100; }
};

// A healing drone works harder while its ship is low on health.
class EffectDamageControl final : public EntityEffect {
public:
    static constexpr std::string_view kId = "Damagecontrol";

    EffectDamageControl(Ref<Damagable> target, double value, float hpLimit)
        : EntityEffect(value), _target(target), _hpLimit(hpLimit) {}
    std::string_view Id() const override { return kId; }
    double ApplyEffect(double val) const override;

private:
    Ref<Damagable> _target;
    float _hpLimit;
};

// A laser drone that holds this leaves a DeffectHeavyLaser of the same value on whatever it burns.
class EffectHeavyLaser final : public EntityEffect {
public:
    static constexpr std::string_view kId = "HeavyLaser";

    using EntityEffect::EntityEffect;
    std::string_view Id() const override { return kId; }
};

// The marked entity takes extra damage until the given game time.
class DeffectHeavyLaser final : public EntityEffect {
public:
    static constexpr std::string_view kId = "DefectHeavyLaser";

    DeffectHeavyLaser(double value, double endTime) : EntityEffect(value), _endTime(endTime) {}
    std::string_view Id() const override { return kId; }
    double ApplyEffect(double val) const override;

private:
    double _endTime;
};

namespace EntityEffectFactory {

// One of a ship's two effects by its id; null for any other.
std::unique_ptr<EntityEffect> BuildEffect(std::string_view effectId, double effectValue, Ref<Damagable> owner);

}  // namespace EntityEffectFactory

}  // namespace ironwake
