/*
 * Keeps the health and armour of a battle entity within its maxima and handles its death. Hits,
 * heals and regeneration all end in SetHealth and SetArmor, which do nothing until ArmorInfo is
 * set. SetHealth calls KillEntity when health reaches 0, and that notifies listeners before the
 * object is destroyed. Regeneration is a routine that lives only while the component is enabled.
 */
#include "battle/damage/damagable.h"

#include <algorithm>

#include "battle/damage/rails.h"
#include "battle/flow/enemy_waves_manager.h"
#include "battle/stage/battle_effects.h"
#include "battle/stage/battle_ui.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "shared_logic/modules/calculator_module.h"

namespace ironwake {
namespace {

constexpr double kLeastHeal = 0.1f;

// Guns aim no further than this from the middle of even the longest ship.
constexpr float kAimReach = 12;

// A shot at the very waterline would strike the sea instead.
Vec3 AboveWater(Vec3 point) {
    constexpr float kLowestAim = 0.2f;
    return WithY(point, std::max(point.y, kLowestAim));
}

AnalyticsLifetimeEventsHelper::Dealer DealerOf(const HitInfo& hitInfo) {
    using Dealer = AnalyticsLifetimeEventsHelper::Dealer;
    // Every dealer other than a drone is reported as a ship.
    return hitInfo.Dealer == DamageDealerType::Drone ? Dealer::Drone : Dealer::Ship;
}

}  // namespace

void Damagable::Wake() {
    ViewRail = Object().GetComponentInChildren<ironwake::ViewRail>();
    AimRail = Object().GetComponentInChildren<ironwake::AimRail>();
    _mainCollider = Object().GetComponentInChildren<MeshCollider>();
}

void Damagable::OnEnable() {
    StartRoutine(HpRegen());
}

void Damagable::OnDisable() {
    // OnEnable starts a new regeneration loop each time, so the old one has to end here.
    StopAllRoutines();
}

// The debug damage is 0 in the players' build.
void Damagable::Update() {
    if (TeamId != kEnemyTeam || !Input::GetKeyDown(Key::KeypadMinus)) return;
    HitInfo hit;
    hit.Ammount = _calculator->GetDebugDamage();
    ApplyHit(hit);
}

void Damagable::ApplyHit(const HitInfo& hitInfo, bool) {
    // Keeps a further hit from killing the entity twice or being reported after its death.
    if (IsDead()) return;
    AnalyticsLifetimeEventsHelper::SendDamageAnalytics(hitInfo.Ammount, DealerOf(hitInfo), IsLocalPlayer);

    const double amount = Effects.ApplyGainedDamageBonus(hitInfo.Ammount);
    // The bonus is applied before armour takes its share. A hit of 30 after the bonus, against 20
    // armour and 100 health, leaves 0 armour and 90 health.
    const double absorbed = std::min(Armor, amount);
    SetArmor(Armor - absorbed);
    // This may kill the entity, yet the lines below still run, so the fatal hit is shown as well.
    SetHealth(Health - (amount - absorbed));

    if (_ui) _ui->RegisterDamage(hitInfo, IsLocalPlayer);
    if (!IsLocalPlayer) DamageQueue->push_back(hitInfo);
    ApplyHitEffect(hitInfo);
}

void Damagable::ApplyHitEffect(const HitInfo& hitInfo) {
    if (_battleEffects) _battleEffects->PlayDamageEffect(hitInfo);
}

void Damagable::ApplyHill(double amount) {
    // The dead cannot be healed; SetHealthInfo with a refill is the way back.
    if (IsDead() || !ArmorInfo) return;
    // At 95 of 100 health, a heal of 20 counts, and is reported, as 5.
    const double heal = std::min(ArmorInfo->Health - Health, amount);
    if (heal < kLeastHeal) return;

    AnalyticsLifetimeEventsHelper::SendHillAnalytics(heal, IsLocalPlayer);
    SetHealth(Health + heal);
}

void Damagable::RepairArmor(double amount) {
    SetArmor(Armor + amount);
}

void Damagable::SetHealth(double amount) {
    if (!ArmorInfo) return;
    Health = std::min(ArmorInfo->Health, std::max(0.0, amount));
    // There is no test for an earlier death here, which is why ApplyHit and ApplyHill check IsDead
    // first.
    if (Health <= 0) KillEntity();
}

void Damagable::SetArmor(double amount) {
    if (ArmorInfo) Armor = std::min(ArmorInfo->Armor, std::max(0.0, amount));
}

void Damagable::SetHealthInfo(const ironwake::ArmorInfo& info, bool shouldUpdateHealth) {
    ArmorInfo = info;
    // Without a refill the current values stay as they are, even above new maxima, until a setter
    // next clamps them.
    if (!shouldUpdateHealth) return;
    SetHealth(info.Health);
    SetArmor(info.Armor);
}

// What health has no use for goes to the armour.
Routine Damagable::HpRegen() {
    while (true) {
        co_await EndOfFrame();
        if (!ArmorInfo) continue;
        // Missing 2 health with a regeneration of 5 splits into rates of 2 for health and 3 for
        // armour, both scaled by the frame's time.
        const double healthRate = std::min(ArmorInfo->Health - Health, ArmorInfo->Regen);
        ApplyHill(healthRate * Time::Delta());
        RepairArmor((ArmorInfo->Regen - healthRate) * Time::Delta());
    }
}

void Damagable::KillEntity() {
    // Removed before the event, so listeners find the list already without this entity.
    if (const auto waves = EnemyWavesManager::Instance()) waves->EnemiesDamageableList.Remove(this);
    PlayDestroyEffect();
    OnDestroyed.Raise(this);
    KillEntityCheck();
}

void Damagable::KillEntityCheck() {
    // Health is read again because a listener may have refilled it, which spares the object. The
    // player's object stays even when dead.
    if (Health <= 0 && !IsLocalPlayer) Object().Destroy();
}

Vec3 Damagable::GetShootingPoint(float offset) const {
    return AimRail ? AboveWater(AimRail->GetLerpPoint(Clamp01(offset), kAimReach)) : Object().Position();
}

Vec3 Damagable::GetClosestShootingPoint(Vec3 shooterPosition, float centerAspect) const {
    if (!_mainCollider) return Object().Position();
    // A centerAspect of 0 gives the hull point and 1 the centre: with the hull 4 units away, 0.25
    // aims 3 units from the centre.
    return Lerp(AboveWater(_mainCollider->ClosestPoint(shooterPosition)), Object().Position(), centerAspect);
}

}  // namespace ironwake
