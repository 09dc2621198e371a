/*
 * Scales enemies and soft rewards with the player's progress. The map and enemy modules give a
 * wave index, WaveScale turns it into a factor with three settings, and each method then applies
 * its own coefficients for enemy kind, boss, mutation or skill. The capture reward builds on the
 * sub-wave reward and the welcome-back bonus on the ship kill reward, so a change to either base
 * moves both.
 */
#include "shared_logic/modules/calculator_module.h"

#include <algorithm>
#include <cmath>

#include "base/globals.h"
#include "shared_logic/core/shared_logic_settings.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/mutations_module.h"
#include "shared_logic/modules/player_module.h"
#include "shared_logic/modules/skill_tree_module.h"

namespace ironwake {
namespace {

namespace Entity = Constants::UpgradeEntities;
namespace Parammeter = Constants::UpgradeParammeteres;

// A day is 1440 minutes, so at 30 minutes a period a long absence pays for 48 periods at most.
constexpr int32_t kMaxMinutesAway = 24 * 60;
constexpr int32_t kMinutesAwayPerReward = 30;

// An empty or unknown boss id gives the neutral factor 1. The member pointer lets health and
// damage share this lookup.
double SpecialBossFactor(const Definitions& defs, std::string_view specialBossId, float BossInPointDef::*factor) {
    const BossInPointDef* boss = specialBossId.empty() ? nullptr : defs.BossInPointDefs.Find(specialBossId);
    return boss ? boss->*factor : 1;
}

}  // namespace

// With 3 finished waves of 5 sub-waves each and sub-wave 2 under way, the index is 3 * 5 + 2 = 17.
int32_t CalculatorModule::GetAiWaveIndex() const {
    const int32_t earlier =
        HollinMathf::WrappingMultiply(_mapModule->GetAllComplitedWavesInGenerate(), _settings->MaxCountSubWaves());
    return HollinMathf::WrappingAdd(_enemyModule->GetCurrentNumSubWave(), earlier);
}

// The curve that enemies and rewards all follow: a gentle line times an exponential.
double CalculatorModule::WaveScale(const WaveCurve& curve) const {
    // Start 1, WavesPerStep 10 and Growth 1.1 at index 11 give a line of 2.1 and a power of about
    // 2.594, together about 5.45. WavesPerStep must not be 0, as it divides.
    const int32_t index = GetAiWaveIndex();
    const float steps = static_cast<float>(index) / curve.WavesPerStep;
    const float line = curve.Start + steps;
    return std::pow(double{curve.Growth}, index - 1.0) * line;
}

double CalculatorModule::GetAiDpsAbout() const {
    return WaveScale(
        {_settings->DPSEnemyWaveCoeff1(), _settings->DPSEnemyWaveCoeff2(), _settings->DPSEnemyWaveCoeff3()});
}

double CalculatorModule::GetAIDroneHealth(std::string_view defId) const {
    const double scale =
        WaveScale({_settings->HPEnemyWaveCoeff1(), _settings->HPEnemyWaveCoeff2(), _settings->HPEnemyWaveCoeff3()});
    return scale * _defs->EnemyWaveDefs.At(defId).HealthKoeff;
}

double CalculatorModule::GetAIDronePower(std::string_view defId) const {
    return GetAiDpsAbout() * _defs->EnemyWaveDefs.At(defId).DpsKoeff;
}

ArmorInfo CalculatorModule::GetAIArmorInfo(std::string_view defId, int32_t rank, std::string_view specialBossId) const {
    double health = GetAIDroneHealth(defId);
    // Rank 0 means no boss coefficient is looked up.
    if (rank != 0) health *= _settings->HPBossWaveCoeffRank(rank);
    health *= SpecialBossFactor(*_defs, specialBossId, &BossInPointDef::HPCoeff);
    // Armor is half of the finished health, so it has to follow the rank and boss factors: 1000
    // health brings 500 armor. Regen stays 0.
    return {.Health = health, .Armor = _defs->EnemyWaveDefs.At(defId).HasArmor ? health * 0.5 : 0};
}

double CalculatorModule::GetAIWeaponDpsSum(std::string_view defId, int32_t rank, std::string_view specialBossId) const {
    const std::string& weaponId = _defs->EnemyWaveDefs.At(defId).WeaponId;
    // The weapon's table value acts as a multiplier on the enemy's power, which already holds the
    // wave curve.
    double dps = _defs->WeaponStatsIronwakes.At(weaponId).Dps * GetAIDronePower(defId);
    if (rank != 0) dps *= _settings->DPSBossWaveCoeffRank(rank);
    return dps * SpecialBossFactor(*_defs, specialBossId, &BossInPointDef::DPSCoeff);
}

double CalculatorModule::GetAIWeaponDps(std::string_view defId, int32_t weaponsCount, int32_t rank,
                                        std::string_view specialBossId) const {
    // Splits the sum evenly, so weaponsCount must not be 0.
    return GetAIWeaponDpsSum(defId, rank, specialBossId) / weaponsCount;
}

double CalculatorModule::GetDebugDamage() const {
    if (!Global<SharedLogicSettings>().IsDebug) return 0;
    // Uses only the exponential part of the damage curve, without its line, and stays 0 outside
    // debug mode.
    return std::pow(double{_settings->DPSEnemyWaveCoeff3()}, GetAiWaveIndex() - 1.0) * 500;
}

BigInteger CalculatorModule::GetSubWaveReward() const {
    double reward = WaveScale({_settings->WaveRewardC1(), _settings->WaveRewardC2(), _settings->WaveRewardC3()});
    reward *= _mutationsModule->GetBonus(Entity::WaveReward, Parammeter::SoftRewards).ToDouble() + 1;
    // The skill's share applies to the reward already raised by mutations: 100 with shares of 0.2
    // and 0.5 becomes 120 and then 180.
    if (IsQuickStartActive()) reward += reward * _skillsModule->GetBonus(Constants::Skills::QuickStart);
    return BigInteger(reward);
}

// The skill pays on the first sub-waves of each generation.
bool CalculatorModule::IsQuickStartActive() const {
    const SkillTreeDef& skill = _defs->SkillTreeDefs.At(Constants::Skills::QuickStart);
    const int32_t times = skill.SecondIncByLevel ? _skillsModule->GetSkillLevel(skill.Id) : 1;
    // The last sub-wave counts too. A SecondParam of 5 that grows by level gives, at skill level
    // 3, a window up to index 15; without that growth it ends at 5.
    return GetAiWaveIndex() <= HollinMathf::WrappingMultiply(HollinMathf::ToInt(skill.SecondParam), times);
}

BigInteger CalculatorModule::GetWaterChestSoftReward() const {
    return BigInteger(WaveScale({_settings->SoftChestC1(), _settings->SoftChestC2(), _settings->SoftChestC3()}));
}

BigInteger CalculatorModule::GetShipKillReward(float specialBossCoeff) const {
    const double scale = WaveScale({_settings->KillRewardC1(), _settings->KillRewardC2(), _settings->KillRewardC3()});
    const double mutation = _mutationsModule->GetBonus(Entity::EnemyReward, Parammeter::SoftRewards).ToDouble();
    // A coefficient of 1 gives the plain reward, as GetWelcomeBackBonus asks for.
    return BigInteger(scale * specialBossCoeff * (mutation + 1));
}

BigInteger CalculatorModule::GetCapturePointRewardSoft(int32_t level) const {
    const float subWaves = _settings->CapturePointRewardCoeff() * static_cast<float>(level);
    // The count of sub-waves becomes a whole number before it multiplies, so a coefficient of 1.5
    // at level 3 does not pay for the full 4.5.
    return BigInteger(double{subWaves}) * GetSubWaveReward();
}

BigInteger CalculatorModule::GetWelcomeBackBonus(DateTime now) const {
    const int32_t minutes = std::min(HollinMathf::ToInt(_playerModule->SecondsFromExit(now) / 60), kMaxMinutesAway);
    // Whole periods only: 95 minutes pay for 3, and less than 30 pay nothing.
    const int32_t periods = minutes / kMinutesAwayPerReward;
    const double tradePosts = _mapModule->GetWelcomeBonusMapCoeff();
    const double earned = GetShipKillReward(1).ToDouble() * _settings->IdleRewardCoef() * periods;
    // The map's coefficient multiplies only when it is above 0; otherwise a zero would take away
    // the whole bonus.
    return BigInteger(tradePosts > 0 ? tradePosts * earned : earned);
}

}  // namespace ironwake
