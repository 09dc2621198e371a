/*
 * Runs the timed boons of the player's ship on a clock shared through the base class. When the
 * time is up, Update calls RunOut and then removes the component. A restart removes it without
 * RunOut, so what has to be undone either way is undone in OnDisable.
 */
#include "battle/player/abilities.h"

#include "battle/ships/ship_controller.h"
#include "battle/stage/battle_effects.h"
#include "battle/weapons/weapon_controller.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

constexpr double kHealPower = 0.1;
constexpr float kBoostedWait = 0.33f;

}  // namespace

// It leaves at once, so that a chest opened later in the frame starts a new one instead of extending this.
void TimedAbility::Update() {
    // Tested before the clock advances, so the frame that finds the time used up still works once.
    // With 5 seconds, a clock at 4.99 moves to 5.01, and the next frame is the last.
    const bool isOver = ActiveTime <= Timeleft;
    Work();
    Timeleft += Time::Delta();
    if (!isOver) return;
    RunOut();
    DestroyComponentImmediate();
}

void ShipHealAbility::OnEnable() {
    _shipController = GetComponent<ShipController>();
    if (_battleEffects) StartRoutine(Appear());
}

Routine ShipHealAbility::Appear() {
    co_await Seconds(_battleEffects->PlayHealShieldAppear(*_shipController));
    _AppliedEffect = _battleEffects->PlayHealShieldApplied(*_shipController);
}

void ShipHealAbility::Work() {
    // Scaled by the frame's length: 2000 maximum health and a frame of 0.02 seconds give 4 points.
    _shipController->ApplyHill(_shipController->GetMaxHealth() * kHealPower * Time::Delta());
}

void ShipHealAbility::RunOut() {
    if (_battleEffects) _battleEffects->PlayHealShieldDisappear(*_shipController);
}

void ShipHealAbility::OnDisable() {
    // Empty if the shield was still appearing. The exchange also keeps a second call from stopping
    // it twice.
    if (const Ref<ILastingEffect> shield = std::exchange(_AppliedEffect, {})) shield->Stop();
}

void WeaponSpeedBoostAbility::OnEnable() {
    for (const auto& controller : GetComponent<ShipController>()->Model.WeaponControllerList) {
        // The times are saved before they are shortened. A second boost running alongside would
        // save the shortened ones, and restoring those would leave the gun fast.
        _affected.push_back({controller, controller->CooldownTime, controller->RechargeTime});
        controller->CooldownTime *= kBoostedWait;
        controller->RechargeTime *= kBoostedWait;
        controller->RechargeNow();
    }
}

void WeaponSpeedBoostAbility::OnDisable() {
    for (const WeaponBoostInfo& info : std::exchange(_affected, {})) {
        // A gun removed during the boost no longer exists and needs no restoring.
        const auto controller = info.Controller.lock();
        if (!controller) continue;
        controller->CooldownTime = info.StartCooldown;
        controller->RechargeTime = info.StartRechargeTime;
    }
}

}  // namespace ironwake
