/*
 * Keeps a list of enemies with their distance and the damage sent at them, and chooses targets
 * from it. Entries come and go with the wave manager's list, LateUpdate sorts them by distance,
 * and RegisterShoot adds each reported shot. Once that sum exceeds a target's full health and
 * armour, GetTarget prefers others, even while the shots are still in the air. A periodic recount
 * replaces the sum by the damage really taken.
 */
#include "battle/player/attack_balancer.h"

#include <algorithm>

#include "battle/damage/damageable_torpedo.h"
#include "battle/flow/enemy_waves_manager.h"
#include "battle/weapons/weapon.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "foundation/core/collections/list_search.h"

namespace ironwake {
namespace {

// Shots miss, so every so often the damage that was sent gives way to the damage that arrived.
constexpr float kRegisteredDamageResetTime = 5;
// Choosing at random among the few nearest spreads the guns, which would otherwise agree on the
// same enemy.
constexpr int kNearPicks = 3;

double Toughness(const Damagable& target) {
    return target.GetMaxHealth() + target.GetMaxArmor();
}

bool FiresTorpedoes(const Weapon& weapon) {
    return weapon.GetWeaponType() == WeaponType::Torpedo;
}

}  // namespace

void AttackBalancer::OnEnable() {
    // Enabling again lists the present enemies anew, so entries left from before would become
    // duplicates.
    _closestTargets.clear();
    const Ref<EnemyWavesManager> waves = EnemyWavesManager::Instance();
    if (!waves) return;

    WhileEnabled(waves->EnemiesDamageableList.OnAdded, &AttackBalancer::OnTargetAdded);
    WhileEnabled(waves->EnemiesDamageableList.OnRemoved, &AttackBalancer::OnTargetRemoved);
    // The subscriptions tell only of later arrivals, so those already present are added by hand.
    for (const Ref<Damagable>& enemy : waves->EnemiesDamageableList) OnTargetAdded(enemy);
}

void AttackBalancer::OnTargetAdded(Ref<Damagable> target) {
    _closestTargets.push_back({target, DistanceTo(*target)});
}

void AttackBalancer::OnTargetRemoved(Ref<Damagable> target) {
    std::erase_if(_closestTargets, [&](const TargetDistance& entry) { return entry.Damageable == target; });
}

float AttackBalancer::DistanceTo(const Damagable& target) const {
    return Distance(Object().Position(), target.Object().Position());
}

void AttackBalancer::LateUpdate() {
    // Entries are used without a test, so an enemy must be taken off the wave manager's list
    // before it is destroyed.
    for (TargetDistance& entry : _closestTargets) entry.Distance = DistanceTo(*entry.Damageable);
    std::ranges::sort(_closestTargets, {}, &TargetDistance::Distance);

    _registeredDamageResetTimer += Time::Delta();
    if (_registeredDamageResetTimer < kRegisteredDamageResetTime) return;
    _registeredDamageResetTimer = 0;
    for (TargetDistance& entry : _closestTargets) {
        const Damagable& target = *entry.Damageable;
        // With maxima of 300 health and 100 armour, and 180 health and no armour left, the sum
        // becomes 400 - 180 = 220, whatever was fired before.
        entry.RegisteredDamage = Toughness(target) - (target.Health + target.Armor);
    }
}

void AttackBalancer::RegisterShoot(Ref<Damagable> target, double damage) {
    // Shots at something that is not listed are ignored.
    if (TargetDistance* entry = FindBy(_closestTargets, &TargetDistance::Damageable, target)) {
        entry->RegisteredDamage += damage;
    }
}

bool AttackBalancer::IsTorpedoDamageable(Ref<Damagable> target) {
    return static_cast<bool>(target.As<DamageableTorpedo>());
}

bool AttackBalancer::CanReach(const Weapon& weapon, Ref<Damagable> target) {
    return !FiresTorpedoes(weapon) || (target->IsGroundEntity() && !IsTorpedoDamageable(target));
}

bool AttackBalancer::IsGoodTarget(Ref<Damagable> target, const Weapon& weapon) const {
    const TargetDistance* entry = FindBy(_closestTargets, &TargetDistance::Damageable, target);
    // The entry is checked first, so an empty reference or a removed enemy ends here before
    // CanReach uses it. With a toughness of 400, a registered 420 makes the target a bad one.
    return entry && CanReach(weapon, target) && entry->RegisteredDamage <= Toughness(*target);
}

Ref<Damagable> AttackBalancer::Nearest(auto&& accept) const {
    // The list is sorted, so the first match is the nearest. An enemy added since the last sort
    // stands at the end until LateUpdate.
    const auto found = std::ranges::find_if(_closestTargets, accept, &TargetDistance::Damageable);
    return found == _closestTargets.end() ? nullptr : found->Damageable;
}

Ref<Damagable> AttackBalancer::ClosestTorpedo() const {
    return Nearest(IsTorpedoDamageable);
}

Ref<Damagable> AttackBalancer::GetTarget(const Weapon& weapon, Ref<Damagable> currentTarget) const {
    const auto isGood = [&](Ref<Damagable> target) { return IsGoodTarget(target, weapon); };
    const auto isThreat = [&](Ref<Damagable> target) { return IsTorpedoDamageable(target) && isGood(target); };

    // The random pick and the fallback below both need at least one entry.
    if (_closestTargets.empty()) return nullptr;
    if (isGood(currentTarget)) return currentTarget;
    if (const Ref<Damagable> threat = Nearest(isThreat)) return threat;

    // With two enemies the choice is between those two. The pick may turn out to be a bad target,
    // and then the nearest good one replaces it.
    const int pick = Random::Range(0, std::min(kNearPicks, static_cast<int>(_closestTargets.size())));
    if (isGood(_closestTargets[pick].Damageable)) return _closestTargets[pick].Damageable;
    if (const Ref<Damagable> nearest = Nearest(isGood)) return nearest;
    return FiresTorpedoes(weapon) ? nullptr : _closestTargets.front().Damageable;
}

}  // namespace ironwake
