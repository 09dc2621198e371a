/*
 * Holds the status effects of one entity and turns them into additions to a number. Adding removes
 * whatever shares the id first, so a lookup has at most one match. Each bonus is worked out from
 * the same starting value and then summed, so bonuses add up and don't compound.
 */
#include "battle/damage/entity_active_effects.h"

#include <algorithm>

#include "battle/damage/entity_effects.h"

namespace ironwake {

void EntityActiveEffects::AddEffect(std::unique_ptr<EntityEffect> effect) {
    if (!effect) return;
    RemoveEffect(effect->Id());
    _activeEffects.push_back(std::move(effect));
}

void EntityActiveEffects::AddEffects(std::vector<std::unique_ptr<EntityEffect>> effects) {
    for (auto& effect : effects) AddEffect(std::move(effect));
}

void EntityActiveEffects::RemoveEffect(const EntityEffect* effect) {
    if (effect) RemoveEffect(effect->Id());
}

// The view may come from the very effect being erased; that works because the effects' ids are
// static constants, not strings they own.
void EntityActiveEffects::RemoveEffect(std::string_view id) {
    std::erase_if(_activeEffects, [id](const auto& effect) { return effect->Id() == id; });
}

const EntityEffect* EntityActiveEffects::GetEffect(std::string_view effectId) const {
    const auto found = std::ranges::find(_activeEffects, effectId, &EntityEffect::Id);
    return found != _activeEffects.end() ? found->get() : nullptr;
}

double EntityActiveEffects::Bonus(std::string_view effectId, double value) const {
    const EntityEffect* effect = GetEffect(effectId);
    return effect ? effect->ApplyEffect(value) : 0;
}

// At most one of the two is above 0: Bulk needs full health, where SurvivalInstincts gives
// nothing. With SurvivalInstincts at 0.5 and health at 0.4, 100 becomes 100 + 0.5 * 100 * 0.6 =
// 130.
double EntityActiveEffects::ApplyDamageBonus(double current) const {
    return current + Bonus(EffectSurvivalInstincts::kId, current) + Bonus(EffectBulk::kId, current);
}

double EntityActiveEffects::ApplyGainedDamageBonus(double current) const {
    return current + Bonus(DeffectHeavyLaser::kId, current);
}

}  // namespace ironwake
