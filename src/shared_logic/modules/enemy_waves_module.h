#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/layouts/voyage_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class IronwakeSettingsModule;
class MapModule;
class PlayerModule;
class RewardModule;
struct EnemyWaveDef;

// Counts the sub-waves of the current map wave, the last of which is the boss, and says who sails in each.
class EnemyWavesModule final : public SharedLogicModule<EnemyWavesState> {
public:
    OrderedScheduledAction<int32_t> OnSubWaveStart{OrderedScheduledActionCaller()};

    // For other modules: raised inside the command that clears the last sub-wave.
    Event<> OnEndWaveInternal;

    int32_t GetCurrentNumSubWave() const { return State.CurrentNumSubWave; }
    int32_t MaxSubWaves() const;
    bool IsEndWave() const { return State.CurrentNumSubWave >= MaxSubWaves(); }

    std::vector<const EnemyWaveDef*> EnemyDefsBySubwave(int32_t subWave) const;
    // The sub-wave's rows of the highest tier that `level` completed waves have reached.
    std::vector<const EnemyWaveDef*> EnemyDefsByLevel(int32_t level, int32_t subWave) const;

    // These two draw from outside the state, so each call may answer differently.
    // The EnemyWaveDef id of each enemy to spawn.
    std::vector<std::string> CreateEnemyInSubWave(int32_t numSubWave) const;
    // From 1 for a boss, and 0 for any other enemy.
    int32_t GetRank(std::string_view defId) const;

    // For other modules' commands.
    void StartWave();
    void SetSubWaveNum(int32_t number) { State.CurrentNumSubWave = number; }

    void MakeDefaultState() override;
    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    void StartSubWave();
    void CompleteSubWave();
    std::string GiveRewardShipKill(float specialBossCoeef);

    std::string GiveRewardSubWave();
    int32_t EnemyCount(int32_t subWave) const;

    Injected<RewardModule> _rewardModule;
    Injected<IronwakeSettingsModule> _settings;
    Injected<MapModule> _mapModule;
    Injected<PlayerModule> _playerModule;
};

}  // namespace ironwake
