/*
 * Steps through the sub-waves of a wave and picks the enemies of each. A wave starts at sub-wave
 * 1; each completion pays the reward, then either starts the next sub-wave or, after the last,
 * tells other modules that the wave is over and goes back to 1. Enemies come from table rows
 * narrowed by sub-wave, by tier and by tutorial flag. The picks read the state but do not change
 * it.
 */
#include "shared_logic/modules/enemy_waves_module.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "shared_logic/definitions/definitions.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/maths/weighted_choice.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/player_module.h"
#include "shared_logic/modules/reward_module.h"

namespace ironwake {
namespace {

const EnemyWaveDef& AnyOf(const std::vector<const EnemyWaveDef*>& candidates) {
    // With 4 candidates, a random 0.6 gives 2.4 and so index 2. A random number of exactly 1 would
    // give 4, which the next line brings back to 3. The list must not be empty.
    const auto index = static_cast<size_t>(NextUnsavedRandom() * static_cast<float>(candidates.size()));
    return *candidates[std::min(index, candidates.size() - 1)];
}

// Index i comes with the chance weights[i] / sum. Weights that are all 0 leave every share undefined, and then the
// last index is taken, since the last share always closes at exactly 1.
size_t WeightedIndex(std::span<const int32_t> weights) {
    double sum = 0;
    for (const int32_t weight : weights) sum += weight;

    // The draw must stay below 1, or a weight of 0 at the end could be taken.
    const double drawn = std::min(NextUnsavedRandom(), std::nextafter(1.0f, 0.0f));
    double share = 0;
    // With weights 1, 3 and 6 the shares close at 0.1, 0.4 and 1, so a draw of 0.3 takes index 1.
    // A weight of 0 adds nothing to the share, so the strict comparison below cannot stop at it.
    // The list must not be empty.
    for (size_t index = 0; index + 1 < weights.size(); ++index) {
        share += weights[index] / sum;
        if (share > drawn) return index;
    }
    return weights.size() - 1;
}

}  // namespace

void EnemyWavesModule::MakeDefaultState() {
    State = {.CurrentNumSubWave = 1};
}

int32_t EnemyWavesModule::MaxSubWaves() const {
    return _settings->MaxCountSubWaves();
}

void EnemyWavesModule::StartWave() {
    // The number is set first because the start event carries it.
    SetSubWaveNum(1);
    StartSubWave();
}

void EnemyWavesModule::StartSubWave() {
    OnSubWaveStart.Schedule(State.CurrentNumSubWave);
}

void EnemyWavesModule::CompleteSubWave() {
    // Paid before the number moves on, so the reward is worked out while the state still names the
    // sub-wave just cleared.
    GiveRewardSubWave();
    if (IsEndWave()) {
        // Listeners run here, at once, and still see the number of the last sub-wave. No sub-wave
        // starts in this branch; the next wave begins with StartWave.
        OnEndWaveInternal.Raise();
        SetSubWaveNum(1);
    } else {
        HollinMathf::WrappingIncrement(State.CurrentNumSubWave);
        StartSubWave();
    }
    // Runs after either branch, when the number has already moved on.
    _playerModule->UpdateMaxFinishedWave();
}

std::string EnemyWavesModule::GiveRewardSubWave() {
    return _rewardModule->GiveRewardEndWave();
}

std::string EnemyWavesModule::GiveRewardShipKill(float specialBossCoeef) {
    return _rewardModule->GiveRewardShipKill(specialBossCoeef);
}

std::vector<const EnemyWaveDef*> EnemyWavesModule::EnemyDefsBySubwave(int32_t subWave) const {
    std::vector<const EnemyWaveDef*> rows;
    for (const EnemyWaveDef& def : _defs->EnemyWaveDefs) {
        if (def.SubWaveNumber == subWave) rows.push_back(&def);
    }
    return rows;
}

std::vector<const EnemyWaveDef*> EnemyWavesModule::EnemyDefsByLevel(int32_t level, int32_t subWave) const {
    std::vector<const EnemyWaveDef*> rows = EnemyDefsBySubwave(subWave);
    const auto keepIfAny = [&rows](auto isWanted) {
        // Filters only if some row passes, so neither use below can empty the list.
        if (std::ranges::any_of(rows, isWanted)) std::erase_if(rows, std::not_fn(isWanted));
    };

    std::optional<int32_t> tier;
    for (const EnemyWaveDef* row : rows) {
        // An empty optional compares less than every number, so the first row within reach sets
        // the tier. With rows for 0, 5 and 10 and a level of 7, the tier ends up as 5.
        if (row->TargetLevel <= level && row->TargetLevel > tier) tier = row->TargetLevel;
    }
    // If no tier is within reach, as with rows for 5 and 10 at level 3, no row matches the 0 and
    // all of them stay.
    keepIfAny([&tier](const EnemyWaveDef* row) { return row->TargetLevel == tier.value_or(0); });
    // One tutorial row pushes out all the ordinary ones, so the first row speaks for the whole
    // list in CreateEnemyInSubWave.
    keepIfAny([](const EnemyWaveDef* row) { return row->IsTutorial; });
    return rows;
}

std::vector<std::string> EnemyWavesModule::CreateEnemyInSubWave(int32_t numSubWave) const {
    // Numbers out of range are brought to the nearest end: 0 gives the first sub-wave, and one too
    // high gives the boss.
    const int32_t subWave = HollinMathf::Clamp(numSubWave, 1, MaxSubWaves());
    const auto candidates = EnemyDefsByLevel(_mapModule->GetAllComplitedWavesInGenerate(), subWave);
    if (candidates.empty()) throw std::out_of_range(fmt::format("Sub-wave {} has no enemies", subWave));

    std::vector<std::string> ids;
    if (candidates.front()->IsTutorial) {
        // A tutorial sub-wave is fixed: each row appears once, in table order.
        for (const EnemyWaveDef* candidate : candidates) ids.push_back(candidate->Id);
    } else {
        // Each pick is independent, so the same enemy can come up more than once.
        for (int32_t left = EnemyCount(subWave); left > 0; --left) ids.push_back(AnyOf(candidates).Id);
    }
    return ids;
}

// The fleet grows from sub-wave to sub-wave, until the boss comes alone.
int32_t EnemyWavesModule::EnemyCount(int32_t subWave) const {
    if (subWave == MaxSubWaves()) return 1;

    const auto fewest = static_cast<float>(_settings->MinEnemiesSubWave());
    // With 2 to 5 enemies over 4 sub-waves this runs from 2 towards 6: sub-waves 1, 2 and 3 get 3,
    // 4 and 5. The upper end itself is not reached, as the last sub-wave has already returned.
    const auto beyondMost = static_cast<float>(HollinMathf::WrappingAdd(_settings->MaxEnemiesSubWave(), 1));
    const float progress = static_cast<float>(subWave) / static_cast<float>(MaxSubWaves());
    return HollinMathf::ToInt(HollinMathf::Lerp(fewest, beyondMost, progress));
}

// A boss that the table has no weights for gets the lowest rank.
int32_t EnemyWavesModule::GetRank(std::string_view defId) const {
    if (_defs->EnemyWaveDefs.At(defId).RoleType != WaveRoleType::Boss) return 0;

    const BossRankWeightDef* ranks = nullptr;
    for (const BossRankWeightDef& def : _defs->BossRankWeightDefs) {
        // The last row that qualifies wins, so the table has to be in ascending order of Level.
        // With rows for 1, 5 and 10, and 4 waves completed, the row for 5 applies.
        if (def.Level <= _mapModule->GetAllComplitedWavesInGenerate() + 1) ranks = &def;
    }
    if (!ranks || ranks->Weight.empty()) return 1;
    // Indexes start at 0 and boss ranks at 1: weights 70 and 30 give rank 1 in 70 of 100 cases and
    // rank 2 in the others.
    return static_cast<int32_t>(WeightedIndex(ranks->Weight)) + 1;
}

std::vector<std::string_view> EnemyWavesModule::QueryNames() const {
    return {"GetCurrentNumSubWave", "MaxSubWaves",          "IsEndWave", "EnemyDefsBySubwave",
            "EnemyDefsByLevel",     "CreateEnemyInSubWave", "GetRank"};
}

}  // namespace ironwake
