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

    // The battle asks between commands, so this draws from outside the state: a draw from the seed there would part
    // the state from the server's. Throws when no chest qualifies.
    const ChestsIronwakeDef& GetRandChestDefWithWeight(bool withoutAds) const;
    // The chest that a draw from 0 to the total weight of the qualifying chests picks: the first whose weight the draw,
    // less the weights of those before it, does not exceed. A draw of 0 picks the first.
    const ChestsIronwakeDef& GetChestDefAtDraw(bool withoutAds, float draw) const;
    const ChestsIronwakeDef* GetChestDefById(std::string_view id) const;

    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    std::vector<const ChestsIronwakeDef*> ChestCandidates(bool withoutAds) const;
    static const ChestsIronwakeDef& ChestAtDraw(const std::vector<const ChestsIronwakeDef*>& candidates, float draw);
    std::string GiveRewardFromChest(const std::string& chestId);

    Injected<RewardModule> _rewardModule;
};

}  // namespace ironwake
