#include "shared_logic/modules/enemy_waves_module.h"

#include <fmt/core.h>

#include <algorithm>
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
    const auto index = static_cast<size_t>(NextUnsavedRandom() * static_cast<float>(candidates.size()));
    return *candidates[std::min(index, candidates.size() - 1)];
}

}  // namespace

void EnemyWavesModule::MakeDefaultState() {
    State = {.CurrentNumSubWave = 1};
}

int32_t EnemyWavesModule::MaxSubWaves() const {
    return _settings->MaxCountSubWaves();
}

void EnemyWavesModule::StartWave() {
    SetSubWaveNum(1);
    StartSubWave();
}

void EnemyWavesModule::StartSubWave() {
    OnSubWaveStart.Schedule(State.CurrentNumSubWave);
}

void EnemyWavesModule::CompleteSubWave() {
    GiveRewardSubWave();
    if (IsEndWave()) {
        OnEndWaveInternal.Raise();
        SetSubWaveNum(1);
    } else {
        HollinMathf::WrappingIncrement(State.CurrentNumSubWave);
        StartSubWave();
    }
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
        if (std::ranges::any_of(rows, isWanted)) std::erase_if(rows, std::not_fn(isWanted));
    };

    std::optional<int32_t> tier;
    for (const EnemyWaveDef* row : rows) {
        if (row->TargetLevel <= level && row->TargetLevel > tier) tier = row->TargetLevel;
    }
    keepIfAny([&tier](const EnemyWaveDef* row) { return row->TargetLevel == tier.value_or(0); });
    keepIfAny([](const EnemyWaveDef* row) { return row->IsTutorial; });
    return rows;
}

std::vector<std::string> EnemyWavesModule::CreateEnemyInSubWave(int32_t numSubWave) const {
    const int32_t subWave = HollinMathf::Clamp(numSubWave, 1, MaxSubWaves());
    const auto candidates = EnemyDefsByLevel(_mapModule->GetAllComplitedWavesInGenerate(), subWave);
    if (candidates.empty()) throw std::out_of_range(fmt::format("Sub-wave {} has no enemies", subWave));

    std::vector<std::string> ids;
    if (candidates.front()->IsTutorial) {
        for (const EnemyWaveDef* candidate : candidates) ids.push_back(candidate->Id);
    } else {
        for (int32_t left = EnemyCount(subWave); left > 0; --left) ids.push_back(AnyOf(candidates).Id);
    }
    return ids;
}

// The fleet grows from sub-wave to sub-wave, until the boss comes alone.
int32_t EnemyWavesModule::EnemyCount(int32_t subWave) const {
    if (subWave == MaxSubWaves()) return 1;

    const auto fewest = static_cast<float>(_settings->MinEnemiesSubWave());
    const auto beyondMost = static_cast<float>(HollinMathf::WrappingAdd(_settings->MaxEnemiesSubWave(), 1));
    const float progress = static_cast<float>(subWave) / static_cast<float>(MaxSubWaves());
    return HollinMathf::ToInt(HollinMathf::Lerp(fewest, beyondMost, progress));
}

// A boss that the table has no weights for gets the lowest rank.
int32_t EnemyWavesModule::GetRank(std::string_view defId) const {
    if (_defs->EnemyWaveDefs.At(defId).RoleType != WaveRoleType::Boss) return 0;

    const BossRankWeightDef* ranks = nullptr;
    for (const BossRankWeightDef& def : _defs->BossRankWeightDefs) {
        if (def.Level <= _mapModule->GetAllComplitedWavesInGenerate() + 1) ranks = &def;
    }
    if (!ranks) return 1;

    const int32_t* chosen = ChooseByRandom(ranks->Weight, std::identity());
    return chosen ? static_cast<int32_t>(chosen - ranks->Weight.data()) + 1 : 1;
}

std::vector<std::string_view> EnemyWavesModule::QueryNames() const {
    return {"GetCurrentNumSubWave", "MaxSubWaves",          "IsEndWave", "EnemyDefsBySubwave",
            "EnemyDefsByLevel",     "CreateEnemyInSubWave", "GetRank"};
}

}  // namespace ironwake
