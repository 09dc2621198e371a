#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/layouts/upgrade_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class CalculatorModule;
class MoneyModule;

// The upgrades that soft currency buys during a battle. They sink with the ship.
class TemporaryUpgradesModule final : public SharedLogicModule<TemporaryUpgradesModuleState> {
public:
    // The preference that counts the levels ever bought.
    static constexpr char kUpgradesTotalKey[] = "RookieStatusUpgradesTotal";

    ScheduledAction<std::string> OnUpgraded{ScheduledActionCaller()};
    // Raised at once, inside the command.
    Event<> OnUpgradesResetted;

    const std::vector<UpgradeState>& Upgrades() const { return State.Upgrades; }
    const UpgradeState* GetUpgradeState(std::string_view id) const;
    int32_t GetUpgradeLevel(std::string_view id) const;

    // Whether there is a next level at all.
    bool IsUpgradeable(std::string_view id) const;
    bool IsLocked(std::string_view id) const;
    // Whether the next level is there, unlocked and affordable.
    bool CanUpgrade(std::string_view id) const;
    bool CanBeUpgradedAny() const;

    double GetValue(std::string_view id, int32_t level) const;
    double GetCurrentValue(std::string_view id) const { return GetValue(id, GetUpgradeLevel(id)); }
    double GetNextValue(std::string_view id) const;
    double GetUpgradeBonus(std::string_view id) const { return GetNextValue(id) - GetCurrentValue(id); }

    std::string GetUnlockUpgradeIdById(std::string_view id) const;
    std::string GetUnlockUpgradeIdByEntity(std::string_view entity) const;
    int32_t GetUpgradesInGroup(std::string_view groupId) const;
    // -1 for a group without a main upgrade.
    int32_t GetMainUpgradeLevelInGroup(std::string_view groupId) const;

    // For other modules' commands.
    void ResetState();

    void MakeDefaultState() override;
    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    bool Upgrade(const std::string& id, int32_t upgradesCount);

    Injected<MoneyModule> _moneyModule;
    Injected<CalculatorModule> _calculatorModule;
};

}  // namespace ironwake
