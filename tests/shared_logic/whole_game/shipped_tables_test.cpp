/*
 * Checks the shipped definition tables against each other, the asset folder and the rules that
 * read them. The fixture loads the built-in tables, and each test walks some of them and reports
 * the row at fault. Some checks follow an id into another table or to a file on disk. Others ask
 * the modules, such as the calculator and the map, for a figure worked out from the rows, so a row
 * is judged by its effect in the game too. Most expectations do not stop the test, so one run can
 * list many bad rows.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "base/files.h"
#include "serialization/json_walker.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/captains_module.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/map_module.h"
#include "support/rules_fixture.h"

namespace ironwake {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

// Columns with one value per capture level must have this length. It is also compared with the
// settings, as is the number of sub-waves, so a change to either setting has to be made here too.
constexpr int32_t kCaptureLevels = 5;
constexpr int32_t kSubWaves = 10;
// The highest rank for which enemy strength is tried, and the longest list of rank weights
// allowed.
constexpr int32_t kSpecialBossRank = 5;

Json ReadJson(const fs::path& path) {
    return Json::Parse(ReadFile(path.string()).value());
}

std::set<std::string> TranslatedKeys() {
    std::set<std::string> keys;
    for (const fs::path& file : fs::directory_iterator(fs::path(AssetsFolder()) / "Texts")) {
        const Json texts = ReadJson(file);
        for (const Json& text : texts.Items()) {
            // A text counts only if it has both languages, so a key translated into one of them is
            // reported as missing.
            if (text.Find("en_US") && text.Find("ru_RU")) keys.insert(text.Find("Id")->AsString());
        }
    }
    return keys;
}

std::set<std::string> SpriteNames() {
    std::set<std::string> names;
    for (const fs::path& file : fs::recursive_directory_iterator(fs::path(AssetsFolder()) / "Sprites")) {
        // The stem drops the folder and the extension, so a picture at Icons/mine.png is known as
        // mine. The tables name sprites in this short form, wherever they lie below the folder.
        names.insert(file.stem().string());
    }
    return names;
}

void ExpectAsset(const std::string& path) {
    EXPECT_TRUE(fs::exists(fs::path(AssetsFolder()) / path)) << path;
}

class ShippedTables : public RulesTest {
protected:
    ShippedTables() { Defs = Definitions::LoadBuiltIn(); }

    // Other tables refer to RewardId, which is a column apart from the row's own Id, so the rows
    // are searched for it.
    bool HasReward(const std::string& rewardId) const {
        return Defs.RewardDefs.FindIf([&](const RewardDef& row) { return row.RewardId == rewardId; });
    }

    bool HasMechanics(const MapPointDef& point) const {
        const std::string& id = point.PointMechanicsId;
        // The type of the point decides which table its mechanics id refers to. An empty point
        // must have no id, and a treasure is followed one step further, to the reward that its row
        // names. The switch has no default, so a compiler that warns about unhandled values can
        // point out a new type here.
        switch (point.InitPointType) {
            case PointType::Empty: return id.empty();
            case PointType::TechNode: return Defs.MutationDefs.Find(id);
            case PointType::TradePost: return Defs.WelcomeBonusInPointDefs.Find(id);
            case PointType::ResGenerator: return Defs.ResourceGeneratorDefs.Find(id);
            case PointType::Treasure: return HasReward(Defs.TreasureInPointDefs.At(id).RewardId);
            case PointType::Boss: return Defs.BossInPointDefs.Find(id);
        }
        return false;
    }

    float DistanceToNeighbour(const MapPointDef& point) const {
        float nearest = INFINITY;
        for (const MapPointDef& other : Defs.MapPointDefs) {
            // The point is recognised by its address, so the argument must be a row of the table
            // itself. A copy would meet its original at distance 0.
            if (&other == &point) continue;
            // Offsets of 1.5 and 2 give a distance of 2.5. If there is no other point the result
            // stays infinite, which fails any upper limit.
            nearest = std::min(nearest, std::hypot(other.PointX - point.PointX, other.PointY - point.PointY));
        }
        return nearest;
    }

    // Every strength and reward that mutations can raise, for a player who has every weapon and drone.
    std::vector<double> MutableFigures() {
        const CalculatorModule& calculator = Get<CalculatorModule>();
        const ArmorInfo hull = calculator.GetArmorInfo(true);
        std::vector figures{hull.Health, hull.Armor, calculator.GetSubWaveReward().ToDouble(),
                            calculator.GetShipKillReward(100).ToDouble()};
        for (const InventoryItemDef& def : Defs.InventoryItemDefs) {
            // The items are made up from their definitions and never enter the inventory, so every
            // one can be measured without buying it. The figures come in table order, which lets
            // two lists be compared position by position.
            const InventoryItem item{.Id = def.Id, .ItemCategory = def.ItemCategory};
            figures.push_back(calculator.GetWeaponDPS(&item, true, true));
        }
        for (const UnitsDef& drone : Defs.UnitsDefs) {
            figures.push_back(calculator.GetDronePower({}, drone.Entity, true, true));
            figures.push_back(calculator.GetDroneHealth({}, drone.Entity, true, true));
        }
        return figures;
    }
};

// The parser passes over a column that it does not know, so a misspelt one would quietly read as 0.
TEST_F(ShippedTables, EveryColumnIsAFieldOfItsRow) {
    Definitions::Tables(Defs, [](std::string_view page, std::string_view, const auto& table) {
        // The page name is also the file name, except that a page ending in Generators is read
        // from ResourceGenerators.json.
        const std::string file = page.ends_with("Generators") ? "ResourceGenerators" : std::string(page);
        const Json written = ReadJson(fs::path(AssetsFolder()) / "Definitions" / (file + ".json"));
        for (const Json& row : written.Items()) {
            // The first loaded row, written back as JSON, supplies the list of known fields, so a
            // table needs at least one row. Only columns without a field are reported, not fields
            // without a column.
            const Json fields = ToJson(table[0]);
            for (const auto& [column, cell] : row.Members()) EXPECT_TRUE(fields.Find(column)) << file << " " << column;
        }
    });
}

TEST_F(ShippedTables, EveryNameIsTranslated) {
    const std::set<std::string> translated = TranslatedKeys();
    const auto expectKeys = [&](std::initializer_list<std::string> keys) {
        for (const std::string& key : keys) EXPECT_TRUE(translated.contains(key)) << key;
    };

    for (const auto& row : Defs.AchievementDefs) expectKeys({row.Caption});
    for (const auto& row : Defs.DailyChallengeDefs) expectKeys({row.Caption});
    for (const auto& row : Defs.RewardDefs) expectKeys({row.Caption});
    for (const auto& row : Defs.InventoryItemDefs) expectKeys({row.Caption, row.Description});
    for (const auto& row : Defs.ShipsStoreDefs) expectKeys({row.Name, row.Description});
    for (const auto& row : Defs.CaptainsDefs)
        expectKeys({row.Name, row.Description, row.ActiveSkill, row.PassiveSkill});
    for (const auto& row : Defs.MapPointDefs) expectKeys({row.Name, row.LocationId});
    for (const auto& row : Defs.UpgradeDefs) expectKeys({row.Caption, row.BonusStr, row.Group});
    for (const auto& row : Defs.MutationDefs) {
        // The key is put together from two columns with nothing between them, so a change to
        // either one calls for a new text.
        expectKeys({row.Category, "Technologies/Widget/" + row.Entity + row.Parammeter});
    }
    for (const auto& row : Defs.SkillTreeDefs) {
        // Inactive skills are passed over, just as the campaign player passes over them when
        // learning.
        if (row.IsActive) expectKeys({"SkillTree/" + row.Id + "/Caption", "SkillTree/" + row.Id + "/Description"});
    }
}

TEST_F(ShippedTables, EveryPictureAndModelExists) {
    // Sprites are looked up by bare name, while the textures, prefabs and models below must lie at
    // an exact path.
    const std::set<std::string> sprites = SpriteNames();
    for (const auto& row : Defs.MapPointDefs) EXPECT_TRUE(sprites.contains(row.Icon)) << row.Icon;
    for (const auto& row : Defs.RewardDefs) EXPECT_TRUE(sprites.contains(row.Icon)) << row.Icon;
    for (const auto& row : Defs.PremiumShop_IronwakeDefs) EXPECT_TRUE(sprites.contains(row.IconId)) << row.IconId;

    for (const auto& row : Defs.CaptainsDefs) ExpectAsset("Textures/Captains/" + row.Id + ".png");
    for (const auto& row : Defs.ShipsStoreDefs) ExpectAsset("Prefabs/Ships/" + row.Id + "/Preview.png");
    for (const auto& row : Defs.MapPointDefs) ExpectAsset("Models/Environments/" + row.LocationId + ".glb");
    for (const auto& row : Defs.UnitsDefs) ExpectAsset("Models/Drones/" + row.TemplateName + ".glb");
    for (const auto& row : Defs.ShipPartsDefs) {
        ExpectAsset(fmt::format("Models/Ships/{}/{}/{}.glb", row.ShipId, row.PartType, row.PartId));
    }
    for (const auto& row : Defs.WeaponStatsIronwakes) {
        // A laser needs no projectile model, so its row is not held to one.
        if (row.Type != "Laser") ExpectAsset("Models/Projectiles/" + row.ProjectileId + ".glb");
    }
    for (const auto& row : Defs.EnemyWaveDefs) {
        // The role decides which files an enemy needs. A drone has a model of its own and a
        // torpedo is asked for nothing. Any other role needs a ship and a camouflage, and the
        // ship's name serves as both folder and file: Brig means Prefabs/Ships/Brig/Brig.json.
        if (row.RoleType == WaveRoleType::Drone) {
            ExpectAsset("Models/Drones/" + row.ModelId + ".glb");
        } else if (row.RoleType != WaveRoleType::Torpedo) {
            ExpectAsset(fmt::format("Prefabs/Ships/{0}/{0}.json", row.ModelId));
            ExpectAsset("Textures/Camouflage/" + row.Skin + ".png");
        }
    }
}

TEST_F(ShippedTables, EveryTierFillsItsWaveAndEndsWithBosses) {
    std::map<int32_t, std::set<int32_t>> subWavesByTier;
    for (const EnemyWaveDef& enemy : Defs.EnemyWaveDefs) {
        subWavesByTier[enemy.TargetLevel].insert(enemy.SubWaveNumber);
        EXPECT_THAT(enemy.SubWaveNumber, AllOf(Ge(1), Le(kSubWaves))) << enemy.Id;
        // The equality works both ways: a boss appears only in the last sub-wave, and the last
        // sub-wave holds nothing but bosses.
        EXPECT_EQ(enemy.RoleType == WaveRoleType::Boss, enemy.SubWaveNumber == kSubWaves) << enemy.Id;

        if (enemy.RoleType == WaveRoleType::Drone || enemy.RoleType == WaveRoleType::Torpedo) continue;
        // Both ends are included, so each ship is tried at six ranks, 0 to 5. Health and damage
        // must stay above 0 at every one.
        for (int32_t rank = 0; rank <= kSpecialBossRank; ++rank) {
            EXPECT_GT(Get<CalculatorModule>().GetAIArmorInfo(enemy.Id, rank, "").Health, 0) << enemy.Id;
            EXPECT_GT(Get<CalculatorModule>().GetAIWeaponDpsSum(enemy.Id, rank, ""), 0) << enemy.Id;
        }
    }
    // Tier 0 is asked for by name, because the loop below sees only the tiers it finds and would
    // pass on an empty table.
    EXPECT_TRUE(subWavesByTier.contains(0));
    // The numbers were already held to 1 to 10, so ten different ones mean that none is missing.
    for (const auto& [tier, subWaves] : subWavesByTier) EXPECT_THAT(subWaves, SizeIs(kSubWaves)) << tier;
    for (const auto& row : Defs.BossRankWeightDefs) EXPECT_THAT(row.Weight, SizeIs(Le(kSpecialBossRank)));
    EXPECT_GE(Get<IronwakeSettingsModule>().MinEnemiesSubWave(), 1);
}

TEST_F(ShippedTables, EveryItemHasItsStatsAndAPriceForEachLevel) {
    for (const InventoryItemDef& item : Defs.InventoryItemDefs) {
        SCOPED_TRACE(item.Id);
        // Costs and powers are parallel lists with one entry per level. A mismatch ends the whole
        // test, as the checks after it take the lists to be in step.
        ASSERT_EQ(item.UpgradeCosts.size(), item.UpgradePowers.size());
        // The first cost is exempt and every later one must be at least 1: of 0, 10, 20 only 10
        // and 20 are looked at.
        EXPECT_THAT(std::vector(item.UpgradeCosts.begin() + 1, item.UpgradeCosts.end()), Each(Ge(1)));
        EXPECT_NE(item.ItemCategory, ItemCategory::antiair) << "no ship has a mount for it";
        // The category decides which table holds the item's stats: armor has its own, and
        // everything else is looked up as a weapon.
        if (item.ItemCategory == ItemCategory::armor) {
            EXPECT_GT(Defs.ArmorStatsDefs.At(item.Id).Health, 0);
        } else {
            EXPECT_THAT(Defs.WeaponStatsIronwakes.At(item.Id).Range, AllOf(Ge(60), Le(120)));
        }
    }
}

TEST_F(ShippedTables, TheMapIsConsistent) {
    const MapModule& map = Get<MapModule>();
    // The map opens in rings of equal width, one per level. With a radius of 3 and 4 levels the
    // outermost ring ends at 12.
    const float outermostRing = map.GetStartLevelRadius() * static_cast<float>(map.GetMaxMapLevel());
    int beyondTheRings = 0;
    for (const MapPointDef& point : Defs.MapPointDefs) {
        SCOPED_TRACE(point.Id);
        EXPECT_TRUE(HasMechanics(point));
        EXPECT_TRUE(point.RewardId.empty() || HasReward(point.RewardId));
        // No point has been captured yet, so these must be open to a player who has only just
        // begun.
        if (point.IsFirst || point.IsTutorial) {
            EXPECT_FALSE(map.IsLockMapLevelPoint(point.Id));
        }
        if (map.GetDistanceFromBasePoint(point.Id) > outermostRing) {
            ++beyondTheRings;
        } else {
            // Points inside the rings must neither crowd each other nor stand alone: the nearest
            // neighbour is 1 to 2.5 away. A point beyond the rings is only counted, and exactly
            // one is expected.
            EXPECT_THAT(DistanceToNeighbour(point), AllOf(Ge(1), Le(2.5f)));
        }
    }
    EXPECT_EQ(beyondTheRings, 1);
    // Confirms that the lock checks above were made at the first map level.
    EXPECT_EQ(map.GetMapLevel(), 1);
    EXPECT_EQ(map.GetResName("map_point_2", true), CurrencyType::Material) << "the building tutorial needs a mine";

    // These lists hold one value per capture level, so a shorter one would leave a level without
    // its value.
    for (const auto& row : Defs.WelcomeBonusInPointDefs) EXPECT_THAT(row.Coeffs, SizeIs(kCaptureLevels));
    for (const auto& row : Defs.ResourceGeneratorDefs) {
        EXPECT_THAT(row.MaterialCount, SizeIs(kCaptureLevels));
        EXPECT_THAT(row.TechCount, SizeIs(kCaptureLevels));
    }
    const IronwakeSettingsModule& settings = Get<IronwakeSettingsModule>();
    EXPECT_EQ(settings.MaxMaterialInMap(), settings.MaxTechInMap());
    EXPECT_EQ(settings.MaxCaptureMapPoint(), kCaptureLevels);
    EXPECT_EQ(settings.MaxCountSubWaves(), kSubWaves);
}

TEST_F(ShippedTables, EveryMutationRaisesSomething) {
    for (const MutationDef& mutation : Defs.MutationDefs) {
        // The mutations pile up on the same player, so the figures are taken afresh before each
        // one. A mutation has to change at least one of them on top of all those before it, and a
        // refused one fails because nothing moves.
        const std::vector<double> before = MutableFigures();
        Run(MutationsModule_AddMutation{mutation.Id});
        EXPECT_NE(MutableFigures(), before) << mutation.Id;
    }
}

TEST_F(ShippedTables, GoalsCountOnlyWhatTheGameReports) {
    // Each challenge type is listed with the parameters that a goal may use with it. A goal of a
    // new kind fails until it is added here, which is the moment to make sure that the game
    // reports it.
    const std::map<std::string, std::vector<std::string>> reported = {
        {"DestroyEnemy", {"", "Ship", "Boss", "Torpedo", "Unit"}},
        {"SpendMoney",
         {"", "Soft", "Hard", "Technology", "TemporaryUpgrade", "MutationPurchase", "SkillPurchase",
          "InventoryItemPurchase", "InventoryItemUpgrade"}},
        {"CollectMoney", {"", "Hard"}},
        {"TemporaryUpgrade", {""}},
        {"InventoryItemPurchase", {""}},
        {"InventoryItemUpgrade", {""}},
        {"MutationPurchase", {""}},
        {"SkillPurchase", {""}},
        {"OpenChest", {""}},
        {"ReachGeneration", {""}},
        {"ReachWavePack", {""}},
        {"ReachUnitsCount", {""}},
    };
    const auto expectReported = [&](const auto& goal) {
        // An unknown type leaves only this lambda, so the lookup below is not reached and the
        // remaining goals are still checked.
        ASSERT_TRUE(reported.contains(goal.ChallengeType)) << goal.Id;
        EXPECT_THAT(reported.at(goal.ChallengeType), Contains(std::string(goal.ChallengeParammeter))) << goal.Id;
    };

    for (const DailyChallengeDef& challenge : Defs.DailyChallengeDefs) expectReported(challenge);
    for (const AchievementDef& achievement : Defs.AchievementDefs) {
        expectReported(achievement);
        // Goals are claimed from the lowest up, so they must not decrease. Each also needs a
        // reward at the same index, which the next check covers.
        EXPECT_TRUE(std::ranges::is_sorted(achievement.Goals)) << achievement.Id;
        EXPECT_EQ(achievement.Rewards.size(), achievement.Goals.size()) << achievement.Id;
    }
}

// The rules refuse to spend 0, so whatever is priced 0 can never be had.
TEST_F(ShippedTables, EverythingOnSaleHasOnePrice) {
    for (const auto& ship : Defs.ShipsStoreDefs) EXPECT_GT(ship.Cost, 0) << ship.Id;
    for (const auto& captain : Defs.CaptainsDefs) EXPECT_GT(captain.Cost, 0) << captain.Id;
    // The captain aboard at the start must have a row of its own.
    EXPECT_TRUE(Defs.CaptainsDefs.Find(Get<CaptainsModule>().GetBoardedCaptain()));

    for (const UpgradeDef& upgrade : Defs.UpgradeDefs) {
        if (upgrade.UnlockUpgrade.empty()) continue;
        // The price checked is that of the upgrade named in UnlockUpgrade, while a failure names
        // the row that refers to it.
        EXPECT_GT(Get<CalculatorModule>().GetTemporaryUpgradeCost(upgrade.UnlockUpgrade), 0) << upgrade.Id;
    }
    for (const PremiumShop_IronwakeDef& offer : Defs.PremiumShop_IronwakeDefs) {
        // Each comparison counts as 0 or 1, so the sum is the number of ways to pay. A hard price
        // of 50 alone gives 1; a hard price together with an ad gives 2 and fails, as does an
        // offer with neither.
        EXPECT_EQ((offer.PriceHard > 0) + (offer.PriceSoft > 0) + offer.ByAds, 1) << offer.Id;
        EXPECT_FALSE(offer.ByReal) << offer.Id;
        EXPECT_TRUE(HasReward(offer.RewardId)) << offer.Id;
    }
    for (const ChestsIronwakeDef& chest : Defs.ChestsIronwakeDefs) {
        using namespace Constants::ChestTypes;
        // These are the chest types from Constants and not the currencies of the same name.
        EXPECT_THAT(chest.ChestType, AnyOf(Soft, Hard, AttackBoost, Hill));
    }
}

// A step without a row stays locked for good, and two gifts at one wave would be taken as one.
TEST_F(ShippedTables, TutorialStepsAreNumberedWithoutGaps) {
    std::map<std::string, int32_t> steps;
    std::map<std::string, int32_t> firstWaves;
    for (const FeatureLockDef& row : Defs.FeatureLockDefs) {
        // The counter of a feature starts at 0 and goes up with every row, so the rows must come
        // in step order. Steps 0, 1, 3 fail at the third row, where 2 is due.
        EXPECT_EQ(row.Step, steps[row.Feature]++) << row.Feature;
        // emplace does not overwrite, so the wave of the first row of each feature is the one that
        // stays.
        firstWaves.emplace(row.Feature, row.Wave);
    }
    // The comparison is strict, so equal waves fail too.
    EXPECT_LT(firstWaves.at("Inventory"), firstWaves.at("Inventory2"));
    EXPECT_TRUE(steps.contains("Map") && steps.contains("SkillTree"));
}

}  // namespace
}  // namespace ironwake
