/*
 * Runs a ship's life in battle, from joining the shared fleet list on waking to leaving it on
 * death or destruction. Each frame the owner picks targets first and the weapon controllers step
 * after it. Death takes two paths: the player's ship goes through the base class alone and stays
 * listed, while an enemy has its view set sinking, is counted as a kill and leaves the list at
 * once.
 */
#include "battle/ships/ship_controller.h"

#include "battle/damage/rails.h"
#include "battle/ships/camera_ship_view.h"
#include "battle/ships/ship_constructor.h"
#include "battle/ships/ship_death_animation.h"
#include "battle/ships/ship_view.h"
#include "battle/stage/battle_effects.h"
#include "battle/weapons/weapon.h"
#include "battle/weapons/weapon_controller.h"
#include "engine/assets/component_type.h"
#include "services/analytics/analytics_prefs.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/generation_module.h"

namespace ironwake {
namespace {

struct Fleet {
    std::vector<Ref<ShipController>> Ships;
};

}  // namespace

REGISTER_COMPONENT(ShipController);

// This is the live vector, so waking, killing or destroying a ship inside a loop over it
// invalidates the loop's iterators.
const std::vector<Ref<ShipController>>& ShipController::ActiveShips() {
    return Global<Fleet>().Ships;
}

void ShipController::Wake() {
    Damagable::Wake();
    // The view is taken from the first child, so the order of children in the template matters.
    ShipView = Object().Child(0)->GetComponent<ironwake::ShipView>();
    Global<Fleet>().Ships.push_back(this);
    _lastTransPos = Object().Position();
    Model.EnginePivot = _enginePivot;
    StartRoutine(Ascend());
    Model.IsAwakened = true;
}

Routine ShipController::Ascend() {
    co_await RealSeconds(ShipModel::ASCEND_TIME);
    Model.IsAscend = true;
}

void ShipController::OnEnable() {
    Damagable::OnEnable();
    WhileEnabled(_generationModule->OnGenerationFinished, &ShipController::FinishGeneration);
    if (_battleEffects) _battleEffects->PlayRespawnEffect(Object(), ViewRail);
}

void ShipController::Update() {
    Damagable::Update();
    if (Model.ShipOwner) Model.ShipOwner->UpdateTarget();

    // A shot may end the wave, and with it change what is mounted.
    const auto controllers = Model.WeaponControllerList.Items();
    for (const auto& controller : controllers) controller->Update();
}

void ShipController::OnDestroy() {
    // The fleet may be missing here, and for an enemy that KillEntity has already taken out the
    // erase finds nothing.
    if (Fleet* fleet = ExistingGlobal<Fleet>()) std::erase(fleet->Ships, Ref(this));
    OnGenerationFinish.Clear();
}

void ShipController::FinishGeneration() {
    SetPlayerHealthInfo(true);
    OnGenerationFinish.Raise();
}

// A refill to 0 would sink the ship again, and end the next generation before it began.
void ShipController::SetPlayerHealthInfo(bool shouldUpdateHealth) {
    ironwake::ArmorInfo info = _calculator->GetArmorInfo(true);
    info.Health = std::max(info.Health, 1.0);
    SetHealthInfo(info, shouldUpdateHealth);
}

void ShipController::KillEntity() {
    if (IsLocalPlayer) return Damagable::KillEntity();

    // The view sinks on its own, while the guns go with the ship at the end of the frame.
    if (_weaponsContainer) _weaponsContainer->SetParent(Object());
    // Play reads the ship's scale through the view's parent and then detaches the view, so it has
    // to run while the two are still joined.
    CameraShipView->GetComponent<ShipDeathAnimation>()->Play();
    Damagable::KillEntity();

    AnalyticsPrefs::Increment(AnalyticsPrefs::kKillsSoFar);
    std::erase(Global<Fleet>().Ships, Ref(this));
}

void ShipController::PlayDestroyEffect() {
    if (_battleEffects) _battleEffects->PlayDestroyEffect(*this);
}

void ShipController::SetAimTarget(Ref<Damagable> target) {
    for (const auto& controller : Model.WeaponControllerList) {
        controller->AimAt(target, controller->Weapon->Object().Forward());
    }
}

void ShipController::ClearSlot(const std::vector<SlotInfo>& slotInfo) {
    for (const SlotInfo& slot : slotInfo) {
        if (slot.Weapon) ShipConstructor::RemoveWeapon(*this, slot.Weapon);
    }
}

// Resets the entries in place, so the number of mounts stays the same. It destroys no weapons:
// ClearSlot has to run first, while the entries still refer to them.
void ShipController::PrepareSlotInfos(std::vector<SlotInfo>& slotInfo) {
    std::ranges::fill(slotInfo, SlotInfo());
}

Vec3 ShipController::CenterPosition() {
    // The position is stored only when someone asks for it. After death the answer is the last one
    // given while alive, or the waking position if nobody had asked.
    if (!IsDead()) _lastTransPos = Object().Position();
    return _lastTransPos;
}

}  // namespace ironwake
