/*
 * Shows where shots strike land, ice or sea, and changes no state. A hit without an effect type
 * shows nothing.
 */
#include "battle/damage/scenery_hits.h"

#include "base/enum_names.h"
#include "battle/stage/battle_effects.h"
#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(DamageObstacle);
REGISTER_COMPONENT(WaterPlane);

void DamageObstacle::ApplyHit(const HitInfo& hitInfo, bool) {
    if (hitInfo.EffectType == EffectType::None || !_battleEffects) return;
    // The enumerator's name is part of the effect's name, as in "SnowHit", so renaming one changes
    // the effect that is asked for. Torpedoes look the same on either surface.
    const std::string effect = hitInfo.EffectType == EffectType::Torpedo ? "TorpedoHit" : EnumName(SurfaceType) + "Hit";
    _battleEffects->PlaySurfaceHitEffect(effect, hitInfo.Position, hitInfo.Normal);
}

void WaterPlane::ApplyHit(const HitInfo& hitInfo, bool) {
    if (hitInfo.EffectType == EffectType::None || !_battleEffects) return;
    _battleEffects->PlayWaterHitSmallEffect(hitInfo.Position);
}

}  // namespace ironwake
