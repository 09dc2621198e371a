/*
 * Turns reward rows and game events into currency, with the amounts for events mostly worked out
 * by the calculator. Table rows go through TransferReward, which pays without reporting. Most
 * event rewards go through Grant, which pays and reports in one step; chests and the miner's luck
 * bonus do both by themselves. Welcome-back rewards also move the player's exit time, and captured
 * mutations are handed on to the mutations module.
 */
#include "shared_logic/modules/reward_module.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/enum_names.h"
#include "foundation/core/format/big_value_helper.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/definitions/invariant_numbers.h"
#include "shared_logic/host/currency_reports.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/chests_module_ironwake.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/kz_random_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/mutations_module.h"
#include "shared_logic/modules/player_module.h"
#include "shared_logic/modules/skill_tree_module.h"

namespace ironwake {

namespace Source = Constants::AnalyticsSource;

// Rows come back in table order as pointers into the definitions. An unknown id gives an empty
// list, so TransferByRewardId then pays nothing.
std::vector<const RewardDef*> RewardModule::GetRewardDefs(std::string_view rewardId) const {
    std::vector<const RewardDef*> rows;
    for (const RewardDef& def : _defs->RewardDefs) {
        if (def.RewardId == rewardId) rows.push_back(&def);
    }
    return rows;
}

std::optional<BigInteger> RewardModule::GetSoftByHardAmount(const RewardDef& def) const {
    const std::optional<int32_t> hardCount = TryParseInvariant<int32_t>(def.AdditionalInfo);
    if (!hardCount) return std::nullopt;
    return _calculator->GetSoftByHard(*hardCount);
}

// Null is accepted because GiveRewardToPlayer passes on its lookup result unchecked. Row types
// without a case here are passed over silently.
void RewardModule::TransferReward(const RewardDef* def) {
    if (!def) return;

    switch (def->RewardType) {
        case RewardType::Soft: _moneyModule->AddSoft(def->ProductCount); break;
        case RewardType::Hard: _moneyModule->AddHard(def->ProductCount); break;
        case RewardType::Material: _moneyModule->AddMaterial(def->ProductCount); break;
        case RewardType::Technology: _moneyModule->AddTechnology(def->ProductCount); break;
        // An AdditionalInfo that does not parse counts as 0 soft instead of stopping the other
        // rows of the same reward.
        case RewardType::SoftByHard: _moneyModule->AddSoft(GetSoftByHardAmount(*def).value_or(0)); break;
        default: break;
    }
}

void RewardModule::TransferByRewardId(std::string_view rewardId) {
    for (const RewardDef* def : GetRewardDefs(rewardId)) TransferReward(def);
}

// This looks up a single row by its own id, whereas TransferByRewardId pays the whole group that
// shares a RewardId.
void RewardModule::GiveRewardToPlayer(const std::string& rewardDefId) {
    TransferReward(_defs->RewardDefs.Find(rewardDefId));
}

// The gain is reported even when there was nothing to add.
bool RewardModule::Grant(CurrencyType currency, const BigInteger& amount, std::string_view reason) {
    const bool isAdded = _moneyModule->AddCurrency(currency, amount);
    Reports().CurrencyGain(EnumName(currency), reason, amount.ToString(), reason);
    return isAdded;
}

std::string RewardModule::GiveRewardEndWave() {
    const BigInteger amount = _calculator->GetSubWaveReward();
    Grant(CurrencyType::Soft, amount, Source::EndWave);
    return BigValueHelper::Format(amount);
}

std::string RewardModule::GiveRewardEndPack() {
    const BigInteger amount = _calculator->GetWaveRewardSoft();
    Grant(CurrencyType::Soft, amount, Source::EndPack);
    return BigValueHelper::Format(amount);
}

std::string RewardModule::GiveSoftRewardCapturePoint(int32_t level) {
    const BigInteger amount = _calculator->GetCapturePointRewardSoft(level);
    Grant(CurrencyType::Soft, amount, Source::CapturePoint);
    return BigValueHelper::Format(amount);
}

std::string RewardModule::GiveRewardShipKill(float specialBossCoeff) {
    const BigInteger amount = _calculator->GetShipKillReward(specialBossCoeff);
    Grant(CurrencyType::Soft, amount, Source::ShipKill);
    return amount.ToString();
}

// The bonus is calculated again with the same arguments that AddMutationForRewardPoint used, since
// that call only tells whether the mutation exists. An unknown mutation gives 0.
Decimal RewardModule::GiveMutationRewardCapturePoint(std::string_view mutantionid, int32_t level) {
    if (!_mutationsModule->AddMutationForRewardPoint(mutantionid, level)) return 0;
    return _calculator->GetMutationBonusWithLevelPoint(mutantionid, level);
}

bool RewardModule::GiveResourceReward(int32_t matCount, int32_t techCount) {
    // Both grants run before their results are joined. Written as one && expression, a refused
    // material grant would skip the technology.
    const bool gotMaterial = Grant(CurrencyType::Material, matCount, Source::ResourceMapReward);
    const bool gotTechnology = Grant(CurrencyType::Technology, techCount, Source::ResourceMapReward);
    return gotMaterial && gotTechnology;
}

int32_t RewardModule::GiveTreasureReward(int32_t countTreasure) {
    Grant(CurrencyType::Hard, countTreasure, Source::CapturePoint);
    return countTreasure;
}

// An unknown chest throws before anything is reported or paid. AttackBoost and Hill chests only
// have their skill gain reported here and return an empty text, as do types not handled at all.
std::string RewardModule::GiveRewardFromChest(std::string_view chestId) {
    namespace ChestTypes = Constants::ChestTypes;
    const ChestsIronwakeDef* chest = _chestsModule->GetChestDefById(chestId);
    if (!chest) throw std::out_of_range(fmt::format("There is no chest '{}'", chestId));

    const std::string& type = chest->ChestType;
    const std::string_view source = chest->RequiredAds ? Source::Ads : Source::Chest;
    if (type == ChestTypes::AttackBoost || type == ChestTypes::Hill)
        Reports().CurrencyGain("Skill", chestId, "1", source);
    if (type != ChestTypes::Soft && type != ChestTypes::Hard) return {};

    const bool isSoft = type == ChestTypes::Soft;
    // A soft chest scales with the calculator's reward, a hard one pays its base as it stands:
    // with a BaseAmount of 3 and a calculated reward of 200, soft gives 600 and hard gives 3.
    const BigInteger amount = isSoft ? _calculator->GetWaterChestSoftReward() * chest->BaseAmount : chest->BaseAmount;
    Reports().CurrencyGain(type, chestId, amount.ToString(), source);
    _moneyModule->AddCurrency(isSoft ? CurrencyType::Soft : CurrencyType::Hard, amount);
    return amount.ToString();
}

void RewardModule::GiveWelcomeBackRewards() {
    // The bonus is an argument, so it is worked out before WelcomeBack moves the exit time.
    WelcomeBack(_calculator->GetWelcomeBackBonus(CommandTimestamp()), Source::WelcomeBack);
}

void RewardModule::GiveWelcomeBackByAdsRewards() {
    WelcomeBack(_calculator->GetWelcomeBackWithAdsBonus(CommandTimestamp()), Source::WelcomeBackAds);
}

// Moving the exit time up keeps one absence from paying twice.
void RewardModule::WelcomeBack(const BigInteger& amount, std::string_view reason) {
    // An amount of 0 or 1 is neither paid nor reported, yet the exit time still moves, so the
    // absence is used up either way.
    if (amount > 1) Grant(CurrencyType::Soft, amount, reason);
    _playerModule->SetExitTime();
}

void RewardModule::AddMiningReward(const std::optional<UnitState>& unitState) {
    // An empty unitState makes value() throw, before any currency is added.
    const BigInteger amount = _calculator->GetMiningReward(unitState.value());
    if (amount > 0) Grant(CurrencyType::Soft, amount, Source::MiningDrone);
    // The luck roll is made even when the load itself was worth nothing.
    TryMinersLuck();
}

// With the skill, each load has a chance to hold some hard currency.
void RewardModule::TryMinersLuck() {
    const auto level = static_cast<float>(_skillTreeModule->GetSkillLevel(Constants::Skills::MinersLuck));
    if (level <= 0) return;

    const SkillTreeDef& skill = _defs->SkillTreeDefs.At(Constants::Skills::MinersLuck);
    const float chance = skill.SecondIncByLevel ? skill.SecondParam * level : skill.SecondParam;
    // The range is stretched so that a roll of at most 1 comes up with the wanted chance. With
    // SecondParam 0.05 growing by level, level 4 gives 0.2; the roll then lies between 0 and 5,
    // and an even draw wins one time in five. A chance of 1 or more puts the whole range within 1,
    // so the roll wins every time.
    const float roll = _randomModule->RandomFloat(0, 1 / chance);
    const bool isLucky = roll <= 1;
    if (!isLucky) return;

    // The prize always grows with the level, even when SecondIncByLevel leaves the chance flat.
    const float bonus = skill.Bonus * level;
    const int32_t amount = HollinMathf::ToInt(bonus);
    _moneyModule->AddHard(amount);
    Reports().CurrencyGain("Hard", skill.Id, std::to_string(amount), Source::MiningDrone);
}

}  // namespace ironwake
