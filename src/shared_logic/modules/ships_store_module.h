#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/layouts/ship_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class MoneyModule;
class ShipModule;

// The player's fleet: the ships bought for hard currency, and the one in use.
class ShipsStoreModule final : public SharedLogicModule<ShipsStoreModuleState> {
public:
    static constexpr char kStartingShip[] = "ship_constellation";

    ScheduledAction<std::string> OnShipPurchased{ScheduledActionCaller()};
    ScheduledAction<std::string> OnShipEquipped{ScheduledActionCaller()};

    const std::vector<std::string>& GetPurchasedShips() const { return State.PurchasedShips; }
    bool IsPurchased(std::string_view shipId) const;
    const std::string& GetEquipped() const { return State.EquippedShip; }
    bool IsEquipped(std::string_view shipId) const { return GetEquipped() == shipId; }
    // -1 for an unknown ship. One that costs 0 is not for sale.
    int32_t GetCost(std::string_view shipId) const;
    bool HaveEnoughMoney(std::string_view shipId) const;

    void MakeDefaultState() override;
    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    bool Purchase(const std::string& shipId);
    bool Equip(const std::string& shipId);

    Injected<MoneyModule> _moneyModule;
    Injected<ShipModule> _shipModule;
};

}  // namespace ironwake
