/*
 * Builds hits with a floor under their damage and rolls for critical ones.
 */
#include "battle/damage/hit_info.h"

#include <algorithm>

#include "battle/ships/ship_controller.h"
#include "engine/math/random.h"

namespace ironwake {

HitInfo::HitInfo(double amount, DamageDealerType dealer, Ref<ShipController> instigator)
    : HitInfo(EffectType::None, amount, dealer, instigator) {}

// The floor applies to the whole hit: 0.2 becomes 1, and so does 0. Without an instigator the
// player id stays a default Guid.
HitInfo::HitInfo(ironwake::EffectType effectType, double amount, DamageDealerType dealer,
                 Ref<ShipController> instigator)
    : Ammount(std::max(1.0, amount)),
      PlayerId(instigator ? instigator->Model.PlayerId : Guid()),
      EffectType(effectType),
      Instigator(instigator),
      Dealer(dealer) {}

// Strictly greater, so a chance of 0 can't succeed even on a roll of 0.
bool RollCritical(double chanceInPercent) {
    return chanceInPercent > Random::Range(0.0f, 100.0f);
}

}  // namespace ironwake
