/*
 * Holds every table of game data as a public member and lists them once, in Tables, for the code
 * that must visit them all. ReplaceTables swaps in new rows, OnAfterDeserialize then records their
 * hashes, and IsDefsCorrect compares the present rows with that record. The two changing calls
 * belong together in that order, since a replacement alone leaves the hashes of the old rows
 * behind. A new table needs both a member and a line in Tables.
 */
#pragma once

#include <string>
#include <vector>

#include "serialization/layouts/economy_states.h"
#include "serialization/layouts/languages_defs.h"
#include "shared_logic/definitions/def_table.h"
#include "shared_logic/definitions/economy_defs.h"
#include "shared_logic/definitions/enemy_defs.h"
#include "shared_logic/definitions/game_definitions.h"
#include "shared_logic/definitions/map_defs.h"
#include "shared_logic/definitions/progression_defs.h"
#include "shared_logic/definitions/setting_def.h"
#include "shared_logic/definitions/ship_defs.h"
#include "shared_logic/definitions/stat_records.h"

namespace ironwake {

// All balance and content tables of the game. They come from the pages in assets/Definitions, and the server
// may send newer ones. A copy is cheap, and keeps its rows when the original is updated.
class Definitions final : public IGameDefinitions {
public:
    // A DefTable needs a unique Id in each row, and a page that repeats one is refused. A DefList,
    // like the next member, has no such check, and its rows are found by position or by predicate.
    DefTable<AchievementDef> AchievementDefs;
    DefList<AdRestrictionDef> AdRestrictionDefs;
    DefTable<WeaponStatsIronwake> WeaponStatsIronwakes;
    DefTable<ArmorStatsDef> ArmorStatsDefs;
    DefList<UnitsDef> UnitsDefs;
    DefTable<UpgradeDef> UpgradeDefs;
    DefTable<InventoryItemDef> InventoryItemDefs;
    DefTable<MutationDef> MutationDefs;
    DefTable<SkillTreeDef> SkillTreeDefs;
    DefTable<BossInPointDef> BossInPointDefs;
    DefTable<CaptainsDef> CaptainsDefs;
    DefTable<ChestsIronwakeDef> ChestsIronwakeDefs;
    DefTable<DailyChallengeDef> DailyChallengeDefs;
    DefList<BossRankWeightDef> BossRankWeightDefs;
    DefTable<EnemyWaveDef> EnemyWaveDefs;
    DefList<FeatureLockDef> FeatureLockDefs;
    DefTable<MapPointDef> MapPointDefs;
    DefList<MapLevelDef> MapLevelDefs;
    DefTable<TreasureInPointDef> TreasureInPointDefs;
    DefTable<ResourceGeneratorDef> ResourceGeneratorDefs;
    DefTable<WelcomeBonusInPointDef> WelcomeBonusInPointDefs;
    DefTable<RewardDef> RewardDefs;
    DefTable<PremiumShopItemDef> PremiumShopItemDefs;
    DefList<PremiumShopClaimDef> PremiumShopClaimDefs;
    DefTable<PremiumShop_IronwakeDef> PremiumShop_IronwakeDefs;
    DefTable<SettingDef> SettingDefs;
    DefTable<ShipsStoreDef> ShipsStoreDefs;
    // This table and LanguagesDefs are not hashed, so IsDefsCorrect does not notice a change in
    // either.
    DefList<ShipPartsDef> ShipPartsDefs;
    // The row type is qualified because inside this class the plain name means the member itself.
    DefList<ironwake::LanguagesDefs> LanguagesDefs;

    // The tables as built with the game. Throws when a page is missing or bad.
    static Definitions LoadBuiltIn();

    // Replaces all the given pages or, when one of them throws, none. Pages with names that Tables
    // does not list are ignored. A reference to a row of a replaced table stays valid only while
    // some copy of the old list still holds it.
    void ReplaceTables(const DefinitionPages& pages) override;
    // Makes the present rows the ones that IsDefsCorrect accepts, so it must follow each
    // successful ReplaceTables.
    void OnAfterDeserialize() override;

    // Whether the tables are still those that OnAfterDeserialize saw.
    bool IsDefsCorrect() const;

    // Calls table(page name, field name, table) for each.
    static void Tables(auto& self, auto&& table) {
        // The first name is the key looked up in DefinitionPages, and for the built-in pages also
        // gives the file name, so it must match both exactly. It often differs from the member's
        // name: the page TemporaryUpgrades fills UpgradeDefs. The type of self is deduced, so
        // hashing gets const tables and replacing gets ones it can write to.
        table("Achievements", "AchievementDefs", self.AchievementDefs);
        table("AdRestrictions", "AdRestrictionDefs", self.AdRestrictionDefs);
        table("WeaponStats", "WeaponStatsIronwakes", self.WeaponStatsIronwakes);
        table("ArmorStats", "ArmorStatsDefs", self.ArmorStatsDefs);
        table("Units", "UnitsDefs", self.UnitsDefs);
        table("TemporaryUpgrades", "UpgradeDefs", self.UpgradeDefs);
        table("Inventory", "InventoryItemDefs", self.InventoryItemDefs);
        table("Mutations", "MutationDefs", self.MutationDefs);
        table("SkillTree", "SkillTreeDefs", self.SkillTreeDefs);
        table("BossInPoints", "BossInPointDefs", self.BossInPointDefs);
        table("CaptainsStore", "CaptainsDefs", self.CaptainsDefs);
        table("Chests", "ChestsIronwakeDefs", self.ChestsIronwakeDefs);
        table("DailyChallenges", "DailyChallengeDefs", self.DailyChallengeDefs);
        table("BossRankWeight", "BossRankWeightDefs", self.BossRankWeightDefs);
        table("EnemyWave", "EnemyWaveDefs", self.EnemyWaveDefs);
        table("FeatureLock", "FeatureLockDefs", self.FeatureLockDefs);
        table("MapPoints", "MapPointDefs", self.MapPointDefs);
        table("MapLevels", "MapLevelDefs", self.MapLevelDefs);
        table("TreasureInPoints", "TreasureInPointDefs", self.TreasureInPointDefs);
        // The server spells this page with a Cyrillic letter in place of the c.
        table("Resour\u0441eGenerators", "ResourceGeneratorDefs", self.ResourceGeneratorDefs);
        table("WelcomeBonusInPoints", "WelcomeBonusInPointDefs", self.WelcomeBonusInPointDefs);
        table("Rewards", "RewardDefs", self.RewardDefs);
        table("PremiumShopItems", "PremiumShopItemDefs", self.PremiumShopItemDefs);
        table("PremiumShopClaims", "PremiumShopClaimDefs", self.PremiumShopClaimDefs);
        table("PremiumShop", "PremiumShop_IronwakeDefs", self.PremiumShop_IronwakeDefs);
        table("Settings", "SettingDefs", self.SettingDefs);
        table("ShipsStore", "ShipsStoreDefs", self.ShipsStoreDefs);
        table("ShipParts", "ShipPartsDefs", self.ShipPartsDefs);
        table("Languages", "LanguagesDefs", self.LanguagesDefs);
    }

private:
    // Gives one MD5 text for each hashed table, in the order of Tables: 29 tables less the two
    // unhashed ones make 27.
    std::vector<std::string> ComputeHashes() const;

    // Empty until OnAfterDeserialize runs, so IsDefsCorrect is false for a set that was merely
    // constructed. Copies take the hashes along with the rows.
    std::vector<std::string> _hashes;
};

}  // namespace ironwake
