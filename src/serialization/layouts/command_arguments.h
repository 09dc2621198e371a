/*
 * Holds the arguments of one player command per record, as plain data that checks nothing itself.
 * A filled record goes into a CommandContainer as CommandData, with its type's name giving the
 * CommandId, and the container's bytes go into a Command. Fields passes each member's number, name
 * and reference to a visitor; self is deduced, so one list serves both const records being written
 * and mutable ones being read. Numbers start at 1 in each record that has fields, and the names
 * are the keys of the JSON form. A command without arguments still needs its own type, since the
 * name identifies it.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "base/date_time.h"
#include "serialization/layouts/economy_states.h"
#include "serialization/layouts/progress_states.h"
#include "serialization/layouts/ship_states.h"
#include "serialization/layouts/upgrade_states.h"
#include "serialization/layouts/voyage_states.h"
#include "serialization/nilable.h"

// The arguments of each command, named Module_Method after the rule that takes them. A command's code is the checksum
// of that name, so even a misspelling is part of the protocol.

namespace ironwake {

// Has the same field list as DailyChallengeModule_AddProgressPack; only the type name, and so the
// command code, tells the two apart, so they cannot share one type.
struct AchievementsModule_AddProgressPack {
    NilableList<ChallengeData> pack = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "pack", self.pack); }
};

struct AchievementsModule_AddStat {
    NilableString type = kNil;
    // The doubled m is in the JSON key too: a member named "parameter" would be ignored and this
    // one left nil.
    NilableString parammeter = kNil;
    // 64 bits wide, so a count of 3000000000 reads here, while the int32_t count of
    // MapModule_SkipWave would throw.
    int64_t count = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "type", self.type);
        field(2, "parammeter", self.parammeter);
        field(3, "count", self.count);
    }
};

struct AchievementsModule_ClaimReward {
    NilableString id = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "id", self.id); }
};

// With no fields the JSON form is an empty object. Reading the record still demands an object, so
// a JSON null throws.
struct AchievementsModule_UpdateAchievements {
    static void Fields(auto&, auto&&) {}
};

struct AdvertisingModule_ShowAdChest {
    static void Fields(auto&, auto&&) {}
};

struct AdvertisingModule_ShowAdGold {
    static void Fields(auto&, auto&&) {}
};

struct AdvertisingModule_ShowAdRatingTikets {
    static void Fields(auto&, auto&&) {}
};

struct CalculatorModule_CheckHash {
    static void Fields(auto&, auto&&) {}
};

struct CaptainsModule_Board {
    NilableString captainId = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "captainId", self.captainId); }
};

struct CaptainsModule_Hire {
    NilableString captainId = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "captainId", self.captainId); }
};

struct ChestsModule_Ironwake_GiveRewardFromChest {
    NilableString chestId = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "chestId", self.chestId); }
};

struct DailyChallengeModule_AddProgress {
    NilableString challengeType = kNil;
    NilableString parammeter = kNil;
    int64_t count = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "challengeType", self.challengeType);
        field(2, "parammeter", self.parammeter);
        field(3, "count", self.count);
    }
};

struct DailyChallengeModule_AddProgressPack {
    NilableList<ChallengeData> pack = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "pack", self.pack); }
};

struct DailyChallengeModule_ClaimDailyChallengeReward {
    // Looked up as "challendeId", whereas DailyChallengeModule_ForceCompleteChallenge uses
    // "challengeId". JSON written for one does not fill the other: the unknown name is ignored and
    // the id stays nil.
    NilableString challendeId = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "challendeId", self.challendeId); }
};

struct DailyChallengeModule_ClearState {
    static void Fields(auto&, auto&&) {}
};

struct DailyChallengeModule_ForceCompleteChallenge {
    NilableString challengeId = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "challengeId", self.challengeId); }
};

struct DailyChallengeModule_UpdateDailyChallenges {
    static void Fields(auto&, auto&&) {}
};

struct EnemyWavesModule_CompleteSubWave {
    static void Fields(auto&, auto&&) {}
};

struct EnemyWavesModule_GiveRewardShipKill {
    // Stays 0 when the JSON leaves it out; a quoted number such as "1.5" is accepted as well.
    float specialBossCoeef = 0;

    static void Fields(auto& self, auto&& field) { field(1, "specialBossCoeef", self.specialBossCoeef); }
};

struct EnemyWavesModule_StartSubWave {
    static void Fields(auto&, auto&&) {}
};

struct GenerationModule_EndGeneration {
    static void Fields(auto&, auto&&) {}
};

struct GenerationModule_StartGeneration {
    static void Fields(auto&, auto&&) {}
};

struct InventoryModule_BuyRandomItem {
    static void Fields(auto&, auto&&) {}
};

struct InventoryModule_EquipItem {
    // An empty optional is written as null and read back from null, so the rule has to expect a
    // command without an item.
    std::optional<InventoryItem> item;
    // 0 when left out, which cannot be told from an explicit 0. Reading bounds it only to the
    // int32_t range; the limits of the slots are not part of the layout.
    int32_t slotIndex = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "item", self.item);
        field(2, "slotIndex", self.slotIndex);
    }
};

struct InventoryModule_ScrapItem {
    std::optional<InventoryItem> item;

    static void Fields(auto& self, auto&& field) { field(1, "item", self.item); }
};

struct InventoryModule_UpgradeItem {
    std::optional<InventoryItem> item;

    static void Fields(auto& self, auto&& field) { field(1, "item", self.item); }
};

struct MapModule_BuildDefencesInPoint {
    NilableString id = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "id", self.id); }
};

struct MapModule_BuildMain {
    NilableString id = kNil;
    // Begins as the value 0. The JSON form writes the number and reads either the number or the
    // enumerator's name.
    BuildingType type{};

    static void Fields(auto& self, auto&& field) {
        field(1, "id", self.id);
        field(2, "type", self.type);
    }
};

struct MapModule_BuildPortInPoint {
    NilableString id = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "id", self.id); }
};

struct MapModule_ChooseNewLocation {
    NilableString id = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "id", self.id); }
};

struct MapModule_CompleteWave {
    static void Fields(auto&, auto&&) {}
};

struct MapModule_SetResourceTakeTime {
    // The moment travels as an argument, so replaying the command gives the rule the same value.
    DateTime now;

    static void Fields(auto& self, auto&& field) { field(1, "now", self.now); }
};

struct MapModule_SkipWave {
    // The JSON reader takes -2147483648 to 2147483647 and throws beyond, so zero and negative
    // counts reach the record.
    int32_t count = 0;

    static void Fields(auto& self, auto&& field) { field(1, "count", self.count); }
};

struct MapModule_StartWave {
    static void Fields(auto&, auto&&) {}
};

struct MapModule_TakeAllResources {
    DateTime now;

    static void Fields(auto& self, auto&& field) { field(1, "now", self.now); }
};

// Differs from MapModule_TeleportInPointWithPort only in its name, so picking the wrong one of the
// two still compiles but gives another command code.
struct MapModule_TeleportInPoint {
    NilableString id = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "id", self.id); }
};

struct MapModule_TeleportInPointWithPort {
    NilableString id = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "id", self.id); }
};

struct MapModule_UpdateMapStateForBuilding {
    static void Fields(auto&, auto&&) {}
};

struct MoneyModule_AddHardDebug {
    // Narrower than the balance of the same currency: MoneyModuleState keeps Hard as a BigInteger,
    // yet one command carries at most 2147483647.
    int32_t amount = 0;

    static void Fields(auto& self, auto&& field) { field(1, "amount", self.amount); }
};

struct MoneyModule_AddMaterialDebug {
    int32_t amount = 0;

    static void Fields(auto& self, auto&& field) { field(1, "amount", self.amount); }
};

struct MoneyModule_AddSoftDebug {
    int32_t amount = 0;

    static void Fields(auto& self, auto&& field) { field(1, "amount", self.amount); }
};

struct MoneyModule_AddTechnologyDebug {
    int32_t amount = 0;

    static void Fields(auto& self, auto&& field) { field(1, "amount", self.amount); }
};

struct MutationsModule_AddMutation {
    NilableString mutationId = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "mutationId", self.mutationId); }
};

struct MutationsModule_BuyMutation {
    NilableString mutationId = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "mutationId", self.mutationId); }
};

struct MutationsModule_BuyRandomMutation {
    static void Fields(auto&, auto&&) {}
};

struct PlayerModule_SetExitTime {
    static void Fields(auto&, auto&&) {}
};

struct PlayerModule_SetGameEnterTime {
    static void Fields(auto&, auto&&) {}
};

// The module part of the name has an underscore of its own, so cutting the name at the first one
// gives PremiumShop rather than PremiumShop_IronwakeModule.
struct PremiumShop_IronwakeModule_Purchase {
    NilableString id = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "id", self.id); }
};

struct PremiumShop_IronwakeModule_PurchaseMapMaterialsByHard {
    int32_t points = 0;

    static void Fields(auto& self, auto&& field) { field(1, "points", self.points); }
};

struct PremiumShop_IronwakeModule_PurchaseTechnoPointsByHard {
    int32_t points = 0;

    static void Fields(auto& self, auto&& field) { field(1, "points", self.points); }
};

struct PremiumShop_IronwakeModule_SetAdsWatched {
    static void Fields(auto&, auto&&) {}
};

struct PremiumShop_IronwakeModule_UpdateRewardsByAdCooldown {
    static void Fields(auto&, auto&&) {}
};

struct RewardModule_AddMiningReward {
    // Carries a whole unit state rather than an id, so the command grows with that record. Empty
    // is written as null.
    std::optional<UnitState> unitState;

    static void Fields(auto& self, auto&& field) { field(1, "unitState", self.unitState); }
};

struct RewardModule_GiveRewardToPlayer {
    NilableString rewardDefId = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "rewardDefId", self.rewardDefId); }
};

struct RewardModule_GiveWelcomeBackByAdsRewards {
    static void Fields(auto&, auto&&) {}
};

struct RewardModule_GiveWelcomeBackRewards {
    static void Fields(auto&, auto&&) {}
};

struct RewardModule_RefreshState {
    // Begins as Soft, the enumerator of value 0, so JSON without this member means Soft.
    // Technology is written as 3, and both 3 and "Technology" read back.
    CurrencyType currType{};

    static void Fields(auto& self, auto&& field) { field(1, "currType", self.currType); }
};

struct ShipModule_UnEquipItem {
    std::optional<InventoryItem> item;

    static void Fields(auto& self, auto&& field) { field(1, "item", self.item); }
};

struct ShipsStoreModule_Equip {
    NilableString shipId = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "shipId", self.shipId); }
};

struct ShipsStoreModule_Purchase {
    NilableString shipId = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "shipId", self.shipId); }
};

struct SkillTreeModule_PurchaseSkill {
    NilableString id = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "id", self.id); }
};

struct TemporaryUpgradesModule_Upgrade {
    NilableString id = kNil;
    // JSON that gives only an id reads as a count of 0, not 1.
    int32_t upgradesCount = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "id", self.id);
        field(2, "upgradesCount", self.upgradesCount);
    }
};

struct TutorialModule_CheckTutorialProress {
    static void Fields(auto&, auto&&) {}
};

struct TutorialModule_FinishStep {
    NilableString featureId = kNil;
    // Step 0 and a missing step read the same, so the record cannot tell them apart.
    int32_t step = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "featureId", self.featureId);
        field(2, "step", self.step);
    }
};

// Shares featureId with TutorialModule_FinishStep but has no step, so JSON that includes one still
// reads and the step is dropped.
struct TutorialModule_SkipTutorial {
    NilableString featureId = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "featureId", self.featureId); }
};

}  // namespace ironwake
