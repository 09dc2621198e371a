#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/layouts/economy_states.h"
#include "serialization/layouts/upgrade_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class CalculatorModule;
class ChestsModule_Ironwake;
class KZRandomModule;
class MoneyModule;
class MutationsModule;
class PlayerModule;
class SkillTreeModule;
struct RewardDef;

// No rule makes or reads one.
struct RewardItem {};

// Pays the player: the rows of the reward table, and what waves, kills, chests, captures, mining and time away earn.
class RewardModule final : public SharedLogicModule<RewardModuleState> {
public:
    // The rows that are paid together under one RewardId.
    std::vector<const RewardDef*> GetRewardDefs(std::string_view rewardId) const;
    // What a SoftByHard row is worth at the present wave; nothing when its AdditionalInfo is no number.
    std::optional<BigInteger> GetSoftByHardAmount(const RewardDef& def) const;

    // For other modules' commands. The transfers leave it to their callers to report the gain.
    void TransferReward(const RewardDef* def);
    void TransferByRewardId(std::string_view rewardId);
    // These give the amount as a short text...
    std::string GiveRewardEndWave();
    std::string GiveRewardEndPack();
    std::string GiveSoftRewardCapturePoint(int32_t level);
    // ...and these in plain digits, or as nothing for a chest that holds no currency.
    std::string GiveRewardShipKill(float specialBossCoeff);
    std::string GiveRewardFromChest(std::string_view chestId);
    Decimal GiveMutationRewardCapturePoint(std::string_view mutantionid, int32_t level);
    bool GiveResourceReward(int32_t matCount, int32_t techCount);
    int32_t GiveTreasureReward(int32_t countTreasure);

    std::vector<std::string_view> QueryNames() const override { return {"GetRewardDefs", "GetSoftByHardAmount"}; }

private:
    friend CommandDispatcher;
    void GiveRewardToPlayer(const std::string& rewardDefId);
    // The server knows this command, but it has no effect.
    void RefreshState(CurrencyType /*currType*/) {}
    void GiveWelcomeBackRewards();
    void GiveWelcomeBackByAdsRewards();
    void AddMiningReward(const std::optional<UnitState>& unitState);

    bool Grant(CurrencyType currency, const BigInteger& amount, std::string_view reason);
    void WelcomeBack(const BigInteger& amount, std::string_view reason);
    void TryMinersLuck();

    Injected<MoneyModule> _moneyModule;
    Injected<ChestsModule_Ironwake> _chestsModule;
    Injected<KZRandomModule> _randomModule;
    Injected<CalculatorModule> _calculator;
    Injected<MutationsModule> _mutationsModule;
    Injected<PlayerModule> _playerModule;
    Injected<SkillTreeModule> _skillTreeModule;
};

}  // namespace ironwake
