/*
 * Keeps the player's ship in step with the inventory and directs its guns. Waking prepares the
 * slots and mounts what is equipped. Later changes to slots, mutations and upgrades run
 * UpdateWeapon again, which replaces only guns whose item differs, and then refresh the health.
 * Shots at a target are reported to the attack balancer, and UpdateTarget asks it in turn where
 * the guns that are not aimed by hand should fire.
 */
#include "battle/player/player_ship_controller.h"

#include "battle/player/abilities.h"
#include "battle/player/attack_balancer.h"
#include "battle/ships/ship_constructor.h"
#include "battle/ships/ship_controller.h"
#include "battle/ships/ship_movement.h"
#include "battle/ships/ship_view.h"
#include "battle/stage/battle_camera.h"
#include "battle/weapons/weapon.h"
#include "battle/weapons/weapon_controller.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/chests_module_ironwake.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/mutations_module.h"
#include "shared_logic/modules/ship_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"

namespace ironwake {

void PlayerShipController::Wake() {
    AnalyticsLifetimeEventsHelper::SaveAttemptStart();
    GetComponent<ShipMovement>()->SetEnginePower(static_cast<float>(_settings->PlayerEnginePower()));
    // Must be set before OnShipsChanged below, which reaches the model and the view through it.
    _ship = GetComponent<ShipController>();
    _attackBalancer = GetComponent<AttackBalancer>();

    // The first two are raised inside a command, so their handlers must send none.
    WhileAlive(_shipModule->OnSlotUpdated, &PlayerShipController::OnSlotUpdateHandler);
    WhileAlive(_mutationsModule->MutationUpdated, &PlayerShipController::OnStrengthChanged);
    WhileAlive(_chestsModule->OnChestOpen, &PlayerShipController::OnChestOpened);
    WhileAlive(_upgradesModule->OnUpgraded, &PlayerShipController::OnStrengthChanged);
    WhileAlive(_inventoryModule->OnItemUpgraded, &PlayerShipController::OnStrengthChanged);

    OnShipsChanged();
    // Health has to wait until the ship's model has awakened, while the guns can be mounted at
    // once.
    StartRoutine(SetHealthWhenAwake());
}

void PlayerShipController::OnEnable() {
    auto& controllers = _ship->Model.WeaponControllerList;
    WhileEnabled(controllers.OnAdded, &PlayerShipController::OnAddedToWeaponControllersList);
    WhileEnabled(controllers.OnRemoved, &PlayerShipController::OnRemovedFromWeaponControllerList);
    // Guns mounted during Wake joined the list before these subscriptions existed, so they are
    // hooked up here.
    for (const auto& controller : controllers) OnAddedToWeaponControllersList(controller);
}

// The camera moves on to the next ship.
void PlayerShipController::OnDestroy() {
    const Ref<IBattleCamera> camera = IBattleCamera::Current;
    // A rig left inside this object would be destroyed along with it. One that already follows
    // something else is not touched.
    if (camera && camera->Rig().IsWithin(Object())) camera->Rig().SetParent(nullptr);
}

Routine PlayerShipController::SetHealthWhenAwake() {
    while (!_ship->Model.IsAwakened) co_await NextFrame();
    _ship->SetPlayerHealthInfo(true);
}

// Pairs each weapon category with its slot records and mounts. The records are the model's own
// lists, not copies, so writing through a group changes the ship.
std::vector<PlayerShipController::SlotGroup> PlayerShipController::SlotGroups() const {
    ShipModel& model = _ship->Model;
    const ShipView& view = *_ship->ShipView;
    return {{ItemCategory::light, model.PrimarySlotInfo, view.PrimarySlotsTf},
            {ItemCategory::heavy, model.HeavySlotInfo, view.HeavySlotsTf},
            {ItemCategory::rockets, model.PrimaryAutoSlotInfo, view.PrimaryAutoSlotsTf},
            {ItemCategory::torpedo, model.HeavyAutoSlotInfo, view.HeavyAutoSlotsTf}};
}

void PlayerShipController::OnShipsChanged() {
    for (const SlotGroup& group : SlotGroups()) {
        _ship->ClearSlot(group.Infos);
        // One record for each mount, which UpdateWeapon relies on when it uses the same index for
        // both.
        group.Infos.resize(group.Mounts.size());
        ShipController::PrepareSlotInfos(group.Infos);
    }
    UpdateWeapon();
}

void PlayerShipController::UpdateWeapon() {
    for (const SlotGroup& group : SlotGroups()) {
        const std::span<const ShipSlot> slots = _shipModule->GetSlots(group.Category);
        for (size_t i = 0; i < slots.size(); ++i) {
            // Throws if the inventory has more slots than the ship has mounts, before the
            // unchecked index into the mounts is reached.
            SlotInfo& info = group.Infos.at(i);
            UpdateSlot(_inventoryModule->GetItemInSlot(slots[i]), info, *group.Mounts[i]);
        }
    }
}

void PlayerShipController::UpdateSlot(const InventoryItem* item, SlotInfo& info, SceneObject& mount) {
    // Compares the unique id, so a second copy of the same gun counts as another item. If item 7
    // gives way to item 9, the old gun goes, the record is cleared and the new gun is mounted
    // below. If the slot was emptied, the work ends after the clearing.
    if (!item || item->UniqueId != info.ItemId) {
        if (info.Weapon) ShipConstructor::RemoveWeapon(*_ship, info.Weapon);
        info = {};
    }
    if (!item) return;

    // Worked out even for a gun that stays, since this is how upgrades and mutations reach guns
    // already mounted.
    const double damage = _calculator->GetWeaponDamage(item, true, true);
    const double chance = _calculator->GetCritChance(item->Id);
    // The same item is still mounted, so it only takes the new numbers. Its controller stays, and
    // with it the subscription to its shots.
    if (info.Weapon) return info.Weapon->UpdateWeaponParams(damage, chance);

    const WeaponStatsIronwake& def = _definitions->WeaponStatsIronwakes.At(item->Id);
    info = {item->UniqueId, ShipConstructor::EquipWeaponOnWeaponSlot(*_ship, def, mount, damage, chance)};
}

// Only armour that has never been worn heals the ship, or swapping two plates would be a free repair.
void PlayerShipController::OnSlotUpdateHandler(ItemCategory category, const ShipSlot& slot, int) {
    const bool isArmor = category == ItemCategory::armor;
    if (isArmor) _ship->ShipView->BuildShip();
    UpdateWeapon();

    const InventoryItem* item = _inventoryModule->GetItemInSlot(slot);
    // An emptied slot gives no item, so taking armour off does not heal.
    _ship->SetPlayerHealthInfo(isArmor && item && !item->WasEquipped);
}

// Guns first, then health. The false means that growing stronger does not repair the ship.
void PlayerShipController::OnStrengthChanged() {
    UpdateWeapon();
    _ship->SetPlayerHealthInfo(false);
}

void PlayerShipController::OnChestOpened(const std::string& chestId) {
    const ChestsIronwakeDef* def = _chestsModule->GetChestDefById(chestId);
    // An id without a definition grants nothing.
    if (!def) return;

    // The chest's amount is read as seconds. A chest of 10 opened during a heal of 5 makes it last
    // 15 in total.
    const auto seconds = static_cast<float>(def->BaseAmount);
    if (def->ChestType == Constants::ChestTypes::Hill) {
        TimedAbility::Extend<ShipHealAbility>(Object(), seconds);
    } else if (def->ChestType == Constants::ChestTypes::AttackBoost) {
        TimedAbility::Extend<WeaponSpeedBoostAbility>(Object(), seconds);
    }
}

void PlayerShipController::OnAddedToWeaponControllersList(const std::shared_ptr<WeaponController>& controller) {
    // Assigning replaces an earlier subscription of the same gun, so enabling the component again
    // does not count its shots twice.
    _shotReports[controller.get()] = Listen(controller->OnShooted, &PlayerShipController::OnShooted);
}

void PlayerShipController::OnRemovedFromWeaponControllerList(const std::shared_ptr<WeaponController>& controller) {
    // Dropping the subscription ends the reports. The pointer serves only as a key and is not
    // followed.
    _shotReports.erase(controller.get());
}

void PlayerShipController::OnShooted(WeaponController* controller, Ref<Damagable> target) {
    // A shot into the open has no target and counts against no enemy. Hand-aimed guns report too,
    // so the others take their fire into account.
    if (target) _attackBalancer->RegisterShoot(target, controller->Weapon->GetDamage(false).Ammount);
}

void PlayerShipController::UpdateTarget() {
    const Ref<IBattleCamera> camera = IBattleCamera::Current;
    for (const auto& controller : _ship->Model.WeaponControllerList) {
        // Without a camera the gun keeps the point it was aiming at.
        controller->AimAt(GetTarget(*controller), camera ? camera->GetLookPosition() : controller->TargetPosition());
    }
}

Ref<Damagable> PlayerShipController::GetTarget(const WeaponController& controller) const {
    const Weapon& weapon = *controller.Weapon;
    // The balancer gets the gun's present target, so that it can stay on it while it is good.
    if (!weapon.IsHandAimed()) return _attackBalancer->GetTarget(weapon, controller.TargetDamagable());

    const Ref<Damagable> aimed = IBattleCamera::Current->SavedDamageable;
    // A hand-aimed gun takes what the camera has saved, or nothing if it cannot reach that. It
    // still turns to the look position, which UpdateTarget passes separately.
    return aimed && AttackBalancer::CanReach(weapon, aimed) ? aimed : nullptr;
}

}  // namespace ironwake
