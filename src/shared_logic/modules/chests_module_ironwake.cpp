/*
 * Picks a chest by weight from the definition table and hands the opening of one to the reward
 * module. Both ways of picking share the same two steps: gather the rows that qualify, then walk
 * them in table order until the draw is used up. They differ only in where the draw comes from, a
 * random number scaled to the total weight or the caller.
 */
#include "shared_logic/modules/chests_module_ironwake.h"

#include <stdexcept>

#include "shared_logic/definitions/definitions.h"
#include "shared_logic/maths/weighted_choice.h"
#include "shared_logic/modules/reward_module.h"

namespace ironwake {

std::vector<const ChestsIronwakeDef*> ChestsModule_Ironwake::ChestCandidates(bool withoutAds) const {
    std::vector<const ChestsIronwakeDef*> candidates;
    for (const ChestsIronwakeDef& def : _defs->ChestsIronwakeDefs) {
        if (!withoutAds || !def.RequiredAds) candidates.push_back(&def);
    }
    // ChestAtDraw falls back on the first candidate, so the list it gets must not be empty.
    if (candidates.empty()) throw std::out_of_range("There is no chest to choose");
    return candidates;
}

// A draw that lands on the end of a chest's share goes to that chest. What rounding leaves over goes to the first.
const ChestsIronwakeDef& ChestsModule_Ironwake::ChestAtDraw(const std::vector<const ChestsIronwakeDef*>& candidates,
                                                            float draw) {
    // With weights 50, 30 and 20, a draw of 60 passes the first chest, leaves 10, and stops at the
    // second, since 10 is within 30.
    for (const ChestsIronwakeDef* candidate : candidates) {
        if (draw <= candidate->Weight) return *candidate;
        draw -= candidate->Weight;
    }
    return *candidates.front();
}

const ChestsIronwakeDef& ChestsModule_Ironwake::GetRandChestDefWithWeight(bool withoutAds) const {
    const std::vector<const ChestsIronwakeDef*> candidates = ChestCandidates(withoutAds);
    float sum = 0;
    for (const ChestsIronwakeDef* candidate : candidates) sum += candidate->Weight;
    const float draw = sum * NextUnsavedRandom();
    return ChestAtDraw(candidates, draw);
}

const ChestsIronwakeDef& ChestsModule_Ironwake::GetChestDefAtDraw(bool withoutAds, float draw) const {
    // The temporary list holds only pointers, so the returned row outlives it.
    return ChestAtDraw(ChestCandidates(withoutAds), draw);
}

const ChestsIronwakeDef* ChestsModule_Ironwake::GetChestDefById(std::string_view id) const {
    return _defs->ChestsIronwakeDefs.Find(id);
}

std::string ChestsModule_Ironwake::GiveRewardFromChest(const std::string& chestId) {
    std::string amount = _rewardModule->GiveRewardFromChest(chestId);
    // Scheduled after the reward has been given, so an exception there leaves no opening
    // announced.
    OnChestOpen.Schedule(chestId);
    return amount;
}

std::vector<std::string_view> ChestsModule_Ironwake::QueryNames() const {
    return {"GetRandChestDefWithWeight", "GetChestDefById"};
}

}  // namespace ironwake
