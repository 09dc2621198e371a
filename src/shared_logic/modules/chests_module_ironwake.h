#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "serialization/layouts/economy_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class RewardModule;

// The chests that float past in battle. Those with currency pay here; the battle applies the boosts of the others.
class ChestsModule_Ironwake final : public SharedLogicModule<ChestsModuleState_Ironwake> {
public:
    ScheduledAction<std::string> OnChestOpen{ScheduledActionCaller()};

    // The battle asks between commands, so this draws from outside the state. Throws when no chest qualifies.
    const ChestsIronwakeDef& GetRandChestDefWithWeight(bool withoutAds) const;
    const ChestsIronwakeDef* GetChestDefById(std::string_view id) const;

    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    std::string GiveRewardFromChest(const std::string& chestId);

    Injected<RewardModule> _rewardModule;
};

}  // namespace ironwake
