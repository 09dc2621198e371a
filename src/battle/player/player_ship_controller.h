#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/ships/ship_model.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "serialization/layouts/ship_states.h"

namespace ironwake {

class AttackBalancer;
class CalculatorModule;
class ChestsModule_Ironwake;
class Definitions;
class InventoryModule;
class IronwakeSettingsModule;
class MutationsModule;
class ShipController;
class ShipModule;
class TemporaryUpgradesModule;

// The player's command of their ship. It mounts what the slots hold, keeps guns and hull as strong as the rules say,
// gives every weapon its target, and turns opened chests into abilities. The helm is the autopilot's.
// It needs a ShipController and an AttackBalancer on its object by the time it wakes.
class PlayerShipController final : public Component, public IShipOwner {
public:
    void UpdateTarget() override;

private:
    // The mounts that take one category of item.
    struct SlotGroup {
        ItemCategory Category;
        std::vector<SlotInfo>& Infos;
        std::span<const Ref<SceneObject>> Mounts;
    };

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override { _shotReports.clear(); }
    void OnDestroy() override;

    std::vector<SlotGroup> SlotGroups() const;
    void OnShipsChanged();
    void UpdateWeapon();
    void UpdateSlot(const InventoryItem* item, SlotInfo& info, SceneObject& mount);
    Routine SetHealthWhenAwake();

    void OnSlotUpdateHandler(ItemCategory category, const ShipSlot& slot, int index);
    void OnStrengthChanged();
    void OnChestOpened(const std::string& chestId);

    void OnAddedToWeaponControllersList(const std::shared_ptr<WeaponController>& controller);
    void OnRemovedFromWeaponControllerList(const std::shared_ptr<WeaponController>& controller);
    void OnShooted(WeaponController* controller, Ref<Damagable> target);

    Ref<Damagable> GetTarget(const WeaponController& controller) const;

    Injected<Definitions> _definitions;
    Injected<InventoryModule> _inventoryModule;
    Injected<ShipModule> _shipModule;
    Injected<TemporaryUpgradesModule> _upgradesModule;
    Injected<MutationsModule> _mutationsModule;
    Injected<CalculatorModule> _calculator;
    Injected<IronwakeSettingsModule> _settings;
    Injected<ChestsModule_Ironwake> _chestsModule;

    Ref<ShipController> _ship;
    Ref<AttackBalancer> _attackBalancer;
    std::unordered_map<const WeaponController*, Subscription> _shotReports;
};

}  // namespace ironwake
