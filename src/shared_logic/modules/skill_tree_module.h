#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/layouts/economy_states.h"
#include "serialization/layouts/upgrade_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class MapModule;
class MoneyModule;
struct SkillTreeDef;

// The lasting skills that technology buys, level by level, as the map opens up.
class SkillTreeModule final : public SharedLogicModule<SkillTreeModuleState> {
public:
    ScheduledAction<SkillState> OnSkillPurchased{ScheduledActionCaller()};

    const SkillState* GetSkillState(std::string_view id) const;
    const SkillTreeDef* GetSkillDef(std::string_view id) const;
    int32_t GetSkillLevel(std::string_view id) const;
    float GetBonus(std::string_view id) const;
    // The price of the next level; -1 for an unknown skill.
    int32_t GetSkillCost(std::string_view id) const;
    bool CanPurchase(std::string_view id) const;
    CurrencyType GetCurrency() const { return CurrencyType::Technology; }

    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    bool PurchaseSkill(const std::string& id);

    Injected<MoneyModule> _moneyModule;
    Injected<MapModule> _mapModule;
};

}  // namespace ironwake
