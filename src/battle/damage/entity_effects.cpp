/*
 * Works out each conditional bonus from the state of the game at the moment of asking, so nothing
 * has to be updated when health or time changes. A condition that doesn't hold gives 0, which
 * leaves the sum in EntityActiveEffects as it was.
 */
#include "battle/damage/entity_effects.h"

#include "battle/damage/damagable.h"
#include "engine/scene/time.h"

namespace ironwake {

double EffectSurvivalInstincts::ApplyEffect(double val) const {
    return EffectValue * val * (1 - _owner->GetNormalizedHealth());
}

double EffectBulk::ApplyEffect(double val) const {
    return _owner->GetNormalizedHealth() >= 1 ? EffectValue * val : 0;
}

// The limit is a share of full health and counts as low itself; without a target there is no
// bonus.
double EffectDamageControl::ApplyEffect(double val) const {
    return _target && _target->GetNormalizedHealth() <= _hpLimit ? EffectValue * val : 0;
}

double DeffectHeavyLaser::ApplyEffect(double val) const {
    return Time::Now() >= _endTime ? 0 : EffectValue * val;
}

// The null for an unknown id can go straight to AddEffect, which ignores it.
std::unique_ptr<EntityEffect> EntityEffectFactory::BuildEffect(std::string_view effectId, double effectValue,
                                                               Ref<Damagable> owner) {
    if (effectId == EffectSurvivalInstincts::kId) return std::make_unique<EffectSurvivalInstincts>(owner, effectValue);
    if (effectId == EffectBulk::kId) return std::make_unique<EffectBulk>(owner, effectValue);
    return nullptr;
}

}  // namespace ironwake
