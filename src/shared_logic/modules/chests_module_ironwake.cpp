#include "shared_logic/modules/chests_module_ironwake.h"

#include <stdexcept>

#include "shared_logic/definitions/definitions.h"
#include "shared_logic/maths/weighted_choice.h"
#include "shared_logic/modules/reward_module.h"

namespace ironwake {

const ChestsIronwakeDef& ChestsModule_Ironwake::GetRandChestDefWithWeight(bool withoutAds) const {
    std::vector<const ChestsIronwakeDef*> candidates;
    for (const ChestsIronwakeDef& def : _defs->ChestsIronwakeDefs) {
        if (!withoutAds || !def.RequiredAds) candidates.push_back(&def);
    }
    if (candidates.empty()) throw std::out_of_range("There is no chest to choose");

    const auto* chosen = ChooseByRandom(candidates, &ChestsIronwakeDef::Weight);
    return chosen ? **chosen : *candidates.front();
}

const ChestsIronwakeDef* ChestsModule_Ironwake::GetChestDefById(std::string_view id) const {
    return _defs->ChestsIronwakeDefs.Find(id);
}

std::string ChestsModule_Ironwake::GiveRewardFromChest(const std::string& chestId) {
    std::string amount = _rewardModule->GiveRewardFromChest(chestId);
    OnChestOpen.Schedule(chestId);
    return amount;
}

std::vector<std::string_view> ChestsModule_Ironwake::QueryNames() const {
    return {"GetRandChestDefWithWeight", "GetChestDefById"};
}

}  // namespace ironwake
