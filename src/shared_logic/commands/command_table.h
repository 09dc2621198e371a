/*
 * Lists the commands once and lets other code be generated from that list. IRONWAKE_COMMANDS takes
 * the name of a macro and calls it for each row with the module, the method and the signature; a
 * user defines such a macro, expands the table and undefines it again, as the end of this header
 * does. The signature is a function type, from which CommandResultOf reads the result and
 * TieArguments counts the parameters. TieArguments unpacks at most three, so a row with four would
 * not compile there.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

namespace ironwake {

// A scoped enum declared without a base has int beneath it and can already be passed by value. Its
// full definition must keep int, or the two declarations conflict.
enum class BuildingType;
enum class CurrencyType;
// Declarations are enough for these structs, because the table names them only behind references
// or as the element of a vector behind a reference. Code that fills or reads the argument records
// needs the full types.
struct ChallengeData;
struct InventoryItem;
struct UnitState;

// Everything that can change the player state: COMMAND(module, method, result(parameters)). The arguments travel
// in the record <module>_<method>, whose name gives the command its code, so no name here may ever change.
// The codes, the dispatcher and the SharedLogicCommand facade are all made from this table.
// clang-format off
#define IRONWAKE_COMMANDS(COMMAND) \
    COMMAND(AchievementsModule, AddProgressPack, void(const std::vector<ChallengeData>& pack)) \
    COMMAND(AchievementsModule, AddStat, void(std::string_view type, std::string_view parammeter, int64_t count)) \
    COMMAND(AchievementsModule, ClaimReward, bool(std::string_view id)) \
    COMMAND(AchievementsModule, UpdateAchievements, void()) \
    COMMAND(AdvertisingModule, ShowAdChest, bool()) \
    COMMAND(AdvertisingModule, ShowAdGold, bool()) \
    COMMAND(AdvertisingModule, ShowAdRatingTikets, bool()) \
    COMMAND(CaptainsModule, Board, bool(std::string_view captainId)) \
    COMMAND(CaptainsModule, Hire, bool(std::string_view captainId)) \
    COMMAND(ChestsModule_Ironwake, GiveRewardFromChest, std::string(std::string_view chestId)) \
    COMMAND(DailyChallengeModule, AddProgress, void(std::string_view challengeType, std::string_view parammeter, int64_t count)) \
    COMMAND(DailyChallengeModule, AddProgressPack, void(const std::vector<ChallengeData>& pack)) \
    COMMAND(DailyChallengeModule, ClaimDailyChallengeReward, bool(std::string_view challendeId)) \
    COMMAND(DailyChallengeModule, ClearState, void()) \
    COMMAND(DailyChallengeModule, ForceCompleteChallenge, void(std::string_view challengeId)) \
    COMMAND(DailyChallengeModule, UpdateDailyChallenges, bool()) \
    COMMAND(EnemyWavesModule, CompleteSubWave, void()) \
    COMMAND(EnemyWavesModule, GiveRewardShipKill, std::string(float specialBossCoeef)) \
    COMMAND(EnemyWavesModule, StartSubWave, void()) \
    COMMAND(GenerationModule, EndGeneration, void()) \
    COMMAND(GenerationModule, StartGeneration, void()) \
    COMMAND(InventoryModule, BuyRandomItem, bool()) \
    COMMAND(InventoryModule, EquipItem, bool(const InventoryItem& item, int32_t slotIndex)) \
    COMMAND(InventoryModule, ScrapItem, bool(const InventoryItem& item)) \
    COMMAND(InventoryModule, UpgradeItem, bool(const InventoryItem& item)) \
    COMMAND(MapModule, BuildDefencesInPoint, bool(std::string_view id)) \
    COMMAND(MapModule, BuildMain, bool(std::string_view id, BuildingType type)) \
    COMMAND(MapModule, BuildPortInPoint, bool(std::string_view id)) \
    COMMAND(MapModule, ChooseNewLocation, void(std::string_view id)) \
    COMMAND(MapModule, CompleteWave, void()) \
    COMMAND(MapModule, SetResourceTakeTime, void(DateTime now)) \
    COMMAND(MapModule, SkipWave, void(int32_t count)) \
    COMMAND(MapModule, StartWave, void()) \
    COMMAND(MapModule, TakeAllResources, void(DateTime now)) \
    COMMAND(MapModule, TeleportInPoint, bool(std::string_view id)) \
    COMMAND(MapModule, TeleportInPointWithPort, bool(std::string_view id)) \
    COMMAND(MapModule, UpdateMapStateForBuilding, void()) \
    COMMAND(MoneyModule, AddHardDebug, void(int32_t amount)) \
    COMMAND(MoneyModule, AddMaterialDebug, void(int32_t amount)) \
    COMMAND(MoneyModule, AddSoftDebug, void(int32_t amount)) \
    COMMAND(MoneyModule, AddTechnologyDebug, void(int32_t amount)) \
    COMMAND(MutationsModule, AddMutation, bool(std::string_view mutationId)) \
    COMMAND(MutationsModule, BuyMutation, bool(std::string_view mutationId)) \
    COMMAND(MutationsModule, BuyRandomMutation, bool()) \
    COMMAND(PlayerModule, SetExitTime, void()) \
    COMMAND(PlayerModule, SetGameEnterTime, void()) \
    COMMAND(PremiumShop_IronwakeModule, Purchase, bool(std::string_view id)) \
    COMMAND(PremiumShop_IronwakeModule, PurchaseMapMaterialsByHard, bool(int32_t points)) \
    COMMAND(PremiumShop_IronwakeModule, PurchaseTechnoPointsByHard, bool(int32_t points)) \
    COMMAND(PremiumShop_IronwakeModule, SetAdsWatched, void()) \
    COMMAND(PremiumShop_IronwakeModule, UpdateRewardsByAdCooldown, void()) \
    COMMAND(RewardModule, AddMiningReward, void(const UnitState& unitState)) \
    COMMAND(RewardModule, GiveRewardToPlayer, void(std::string_view rewardDefId)) \
    COMMAND(RewardModule, GiveWelcomeBackByAdsRewards, void()) \
    COMMAND(RewardModule, GiveWelcomeBackRewards, void()) \
    COMMAND(RewardModule, RefreshState, void(CurrencyType currType)) \
    COMMAND(ShipsStoreModule, Equip, bool(std::string_view shipId)) \
    COMMAND(ShipsStoreModule, Purchase, bool(std::string_view shipId)) \
    COMMAND(SkillTreeModule, PurchaseSkill, bool(std::string_view id)) \
    COMMAND(TemporaryUpgradesModule, Upgrade, bool(std::string_view id, int32_t upgradesCount)) \
    COMMAND(TutorialModule, CheckTutorialProress, void()) \
    COMMAND(TutorialModule, FinishStep, void(std::string_view featureId, int32_t step)) \
    COMMAND(TutorialModule, SkipTutorial, void(std::string_view featureId))
// clang-format on

// Type is the signature of the command whose argument record is Record.
template <class Record>
struct CommandSignature;

// The row for CaptainsModule and Hire declares the struct CaptainsModule_Hire and makes its
// CommandSignature Type bool(std::string_view), so its result is bool and its parameter count 1.
// The record is only declared here; it must be defined, with members in parameter order, before a
// command is packed. The commas between parameters are safe inside the signature's parentheses,
// but a result type with a comma of its own, such as a map, would be split into two macro
// arguments.
#define IRONWAKE_DECLARE_COMMAND(Module, Method, Signature) \
    struct Module##_##Method;                               \
    template <>                                             \
    struct CommandSignature<Module##_##Method> {            \
        using Type = Signature;                             \
    };
// The general CommandSignature has no body, so using a record that is not in the table fails to
// compile. Repeating a module and method pair fails too, as it defines one specialisation twice,
// while two modules may share a method name, as AchievementsModule and DailyChallengeModule do
// with AddProgressPack. The order of the rows does not affect the codes, which come from the names
// alone.
IRONWAKE_COMMANDS(IRONWAKE_DECLARE_COMMAND)
#undef IRONWAKE_DECLARE_COMMAND

}  // namespace ironwake
