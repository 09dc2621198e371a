/*
 * Plays the shipped game through commands alone, then tests what such play leads to. In each
 * generation the ship sails, fights and upgrades for a number of waves, and then the income goes
 * on buildings, items and skills before the generation ends. MissingItems and MissingBuildings
 * shrink as things are obtained, and together with the uncaptured points they decide when the
 * campaign is over. The second test uses the same play to fill a save, and feeds shortened copies
 * of it to the loaders.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/ship_module.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "support/rules_fixture.h"

namespace ironwake {
namespace {

using testing::IsEmpty;

// No battle is fought here. The player simply lasts a wave longer in each generation.
constexpr int32_t kWavesOfFirstGeneration = 4;
constexpr int32_t kMostGenerations = 45;
constexpr double kMinutesAWave = 1;

// A player who works through the shipped game by commands, on nothing but what it pays, and asks only for what the
// screens would offer.
class Campaign : public RulesTest {
protected:
    Campaign() {
        Defs = Definitions::LoadBuiltIn();
        for (const InventoryItemDef& item : Defs.InventoryItemDefs) MissingItems.insert(item.Id);
        // What the player owns from the start is struck off, as only the rest has to be bought.
        for (const InventoryItem& item : Get<InventoryModule>().GetOwnedItems()) MissingItems.erase(item.Id);
    }

    void PlayGeneration(int32_t waves) {
        for (int32_t wave = 0; wave < waves; ++wave) {
            ChooseDestination();
            FightWave();
            BuyUpgrades();
        }
        CollectResources();
        Build();
        BuyItems();
        LearnSkills();

        Run(GenerationModule_EndGeneration{});
        // The mutation goes in between the end of one generation and the start of the next. The
        // wave count grows by one each generation, so its remainder walks round the table: with 10
        // mutations, 12 waves pick index 2.
        EXPECT_TRUE(Run(MutationsModule_AddMutation{Defs.MutationDefs[waves % Defs.MutationDefs.size()].Id}));
        Run(GenerationModule_StartGeneration{});
    }

    // Locked points are left out, so an empty list says only that the points open now are taken.
    // The campaign test therefore asks for the highest map level as well.
    std::vector<std::string> UncapturedPoints() {
        std::vector<std::string> ids;
        for (const MapPointDef& point : Defs.MapPointDefs) {
            const bool isOpen = !Map().IsLockMapLevelPoint(point.Id);
            if (isOpen && Map().GetCaptureLevelPoint(point.Id) == 0) ids.push_back(point.Id);
        }
        return ids;
    }

    bool IsComplete() { return UncapturedPoints().empty() && MissingItems.empty() && MissingBuildings.empty(); }

    const MapModule& Map() { return Get<MapModule>(); }

    std::set<std::string> MissingItems;
    std::set<BuildingType> MissingBuildings = {BuildingType::Mine, BuildingType::Laboratory, BuildingType::TradePost,
                                               BuildingType::Port, BuildingType::Defence};

private:
    // With the map all taken, the ship stays and raises the level of its point.
    void ChooseDestination() {
        const std::vector<std::string> free = UncapturedPoints();
        // A destination that is still at capture level 0 is kept, so the ship does not turn away
        // before it has taken it.
        if (free.empty() || Map().GetCaptureLevelPoint(Map().GetFinalLocation()) == 0) return;

        const auto waves = [this](const std::string& id) { return Map().GetDistanceWaveCount(id); };
        // Of several points equally near, the first in the table wins, because std::ranges::min
        // returns the first of equal elements.
        Run(MapModule_ChooseNewLocation{std::ranges::min(free, {}, waves)});
    }

    void FightWave() {
        const EnemyWavesModule& waves = Get<EnemyWavesModule>();
        Run(MapModule_StartWave{});
        for (int32_t subWave = 1; subWave <= waves.MaxSubWaves(); ++subWave) {
            EXPECT_FALSE(waves.CreateEnemyInSubWave(subWave).empty());
            TakeTutorialGift();
            Run(EnemyWavesModule_GiveRewardShipKill{1});
            Run(EnemyWavesModule_CompleteSubWave{});
        }
        const size_t chest = Map().GetAllComplitedWaves() % Defs.ChestsIronwakeDefs.size();
        Run(ChestsModule_Ironwake_GiveRewardFromChest{Defs.ChestsIronwakeDefs[chest].Id});
        // Time passes only here, and the resources of the map are counted against this clock.
        Now += TimeSpan::FromMinutes(kMinutesAWave);
    }

    void TakeTutorialGift() {
        for (const char* feature : {"Inventory", "Inventory2"}) {
            if (!Get<InventoryModule>().IsTutorialPurchase(feature)) continue;
            const InventoryItem gift = BuyItem();
            EXPECT_TRUE(Get<ShipModule>().IsEquipped(&gift)) << gift.Id;
            // The feature is skipped only after the purchase, because the purchase has to be made
            // while it still counts as the tutorial one.
            Run(TutorialModule_SkipTutorial{feature});
        }
    }

    void BuyUpgrades() {
        for (const UpgradeDef& upgrade : Defs.UpgradeDefs) {
            if (!Get<TemporaryUpgradesModule>().CanUpgrade(upgrade.Id)) continue;
            // The number of levels is asked for first and sent with the command, so the rules must
            // accept exactly what they offered.
            const int32_t levels = Get<CalculatorModule>().GetUpgradesMaxCount(upgrade.Id, UpgradesForTimeType::X10);
            EXPECT_TRUE(Run(TemporaryUpgradesModule_Upgrade{upgrade.Id, levels})) << upgrade.Id;
        }
    }

    void CollectResources() {
        if (Map().MaterialCount(Now) + Map().TechnologyCount(Now) > 0) Run(MapModule_TakeAllResources{Now});
    }

    void Build() {
        for (const MapPoint& point : std::vector(Map().GetCapturedPoints())) {
            // The loop runs over a copy because a successful build erases from MissingBuildings,
            // which would invalidate the iterator of a loop over the set itself.
            for (BuildingType type : std::set(MissingBuildings)) {
                if (TryToBuild(point.Id, type)) MissingBuildings.erase(type);
            }
        }
    }

    bool TryToBuild(const std::string& id, BuildingType type) {
        const auto buildIfAffordable = [this](const auto& command, int32_t price) {
            if (!Get<MoneyModule>().EnoughMoney(CurrencyType::Material, price)) return false;
            EXPECT_TRUE(Run(command));
            return true;
        };
        if (type == BuildingType::Port) {
            return buildIfAffordable(MapModule_BuildPortInPoint{id}, Map().GetPortBuildPrice(id));
        }
        if (type == BuildingType::Defence) {
            return buildIfAffordable(MapModule_BuildDefencesInPoint{id}, Map().GetDefencesBuildPrice());
        }
        // A main building needs an empty place, while a port and defences are tried without asking
        // about room. One point can therefore take a port, defences and one main building in the
        // same pass.
        const bool hasRoom = Map().GetMainBuildInPoint(id) == BuildingType::Empty;
        return hasRoom && buildIfAffordable(MapModule_BuildMain{id, type}, Map().GetMainBuildPrice(type));
    }

    InventoryItem BuyItem() {
        EXPECT_TRUE(Run(InventoryModule_BuyRandomItem{}));
        // The new item is expected at the end of the owned list. It is copied, so that the caller
        // can still name it after the list changes.
        const InventoryItem item = Get<InventoryModule>().GetOwnedItems().back();
        MissingItems.erase(item.Id);
        return item;
    }

    void BuyItems() {
        // The check for failures ends the loop if purchases start to go wrong, since it might
        // otherwise never run out of money.
        while (!MissingItems.empty() && Get<InventoryModule>().HaveMoneyToPurchaseRandomItem() && !HasFailure()) {
            const InventoryItem item = BuyItem();
            if (Get<ShipModule>().IsEquipped(&item)) continue;
            // An item that was not equipped is scrapped, duplicate or not. Its id has already left
            // MissingItems, so scrapping does not make it missing again.
            EXPECT_TRUE(Run(InventoryModule_ScrapItem{item}));
        }
    }

    void LearnSkills() {
        for (const SkillTreeDef& skill : Defs.SkillTreeDefs) {
            if (!skill.IsActive || !Get<SkillTreeModule>().CanPurchase(skill.Id)) continue;
            EXPECT_TRUE(Run(SkillTreeModule_PurchaseSkill{skill.Id})) << skill.Id;
        }
    }
};

TEST_F(Campaign, APlayerTakesTheWholeMapBuildsEverythingAndFindsEveryItem) {
    // The generations last 4, 5, 6 waves and so on, so the 45th and last would have 48. Running
    // out of generations is not an error in itself; the expectations below decide.
    for (int32_t generation = 0; generation < kMostGenerations && !IsComplete() && !HasFailure(); ++generation) {
        PlayGeneration(kWavesOfFirstGeneration + generation);
    }

    EXPECT_TRUE(Map().IsMaxMapLevel());
    EXPECT_THAT(UncapturedPoints(), IsEmpty());
    EXPECT_THAT(MissingBuildings, IsEmpty());
    EXPECT_THAT(MissingItems, IsEmpty());
}

// Each cut is a buffer of its own, so that the address sanitizer sees a read past the end.
void ExpectEveryCutToBeRefused(std::string_view name, const Bytes& whole, auto read) {
    // The lengths run from 0 to one less than the whole, so the empty buffer is tried and the
    // complete one is not.
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(read(Bytes(whole.begin(), whole.begin() + length)), SerializationError) << name << ' ' << length;
    }
}

TEST_F(Campaign, APlayedSaveThatIsCutShortAnywhereIsRefusedAndChangesNothing) {
    Run(AchievementsModule_UpdateAchievements{});
    Run(DailyChallengeModule_UpdateDailyChallenges{});
    for (int32_t generation = 0; generation < 8; ++generation) PlayGeneration(kWavesOfFirstGeneration + generation);
    const Bytes save = Core().SerializedState();

    ExpectEveryCutToBeRefused("the save", save, Serializer::Deserialize<UserProfile>);
    for (const ModuleType& type : Core().SerializableModules()) {
        // The cuts go into the live modules of the played core, so a load that threw halfway after
        // changing something would show in the last comparison with the save.
        ISharedLogicModule& module = *type.Resolve(Core().Container());
        ExpectEveryCutToBeRefused(type.Name(), module.SerializedState(),
                                  [&](ByteSpan cut) { module.SetSerializedState(cut); });
    }
    EXPECT_EQ(Core().SerializedState(), save);
}

}  // namespace
}  // namespace ironwake
