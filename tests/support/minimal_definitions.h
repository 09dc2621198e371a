#pragma once

#include "shared_logic/definitions/definitions.h"
#include "shared_logic/definitions/defs_parser.h"

namespace ironwake {

// Replaces the rows of a table: SetRows(Defs.CaptainsDefs, R"([{"Id": "captain_voss", "Cost": 30}])").
void SetRows(auto& table, std::string_view json) {
    DefsParser::PopulateObject(json, table);
}

// The least that a new player needs to sail. Tests of rules stand on this, so that tuning the game breaks none.
inline Definitions MinimalDefinitions() {
    Definitions defs;
    SetRows(defs.SettingDefs, R"([
        {"Id": "MinEnemiesSubWave", "Value": 2}, {"Id": "MaxEnemiesSubWave", "Value": 4},
        {"Id": "WaveCountCaptureLevel2", "Value": 2}, {"Id": "WaveCountCaptureLevel3", "Value": 3},
        {"Id": "WaveCountCaptureLevel4", "Value": 4}, {"Id": "WaveCountCaptureLevel5", "Value": 5}])");
    SetRows(defs.MapPointDefs, R"([
        {"Id": "home", "IsStart": true, "IsFrendly": true},
        {"Id": "first", "IsFirst": true, "PointX": 1}])");
    SetRows(defs.MapLevelDefs, R"([{"Level": 1, "CountCapturePoints": 0}])");
    SetRows(defs.ShipsStoreDefs, R"([{"Id": "ship_constellation", "Cost": 10, "LightSlots": 1, "ArmorSlots": 1}])");
    SetRows(defs.InventoryItemDefs, R"([
        {"Id": "turret_1", "ItemCategory": "light", "UpgradePowers": [1, 2], "UpgradeCosts": [0, 5]},
        {"Id": "armor_1", "ItemCategory": "armor", "UpgradePowers": [1, 2], "UpgradeCosts": [0, 5]}])");
    SetRows(defs.WeaponStatsIronwakes, R"([{"Id": "turret_1", "Type": "AutoWeapon", "Dps": 10}])");
    SetRows(defs.ArmorStatsDefs, R"([{"Id": "armor_1", "Health": 100, "Armor": 10}])");
    SetRows(defs.CaptainsDefs, R"([{"Id": "captain_hale", "Cost": 10}])");
    SetRows(defs.SkillTreeDefs, R"([{"Id": "QuickStart"}])");
    SetRows(defs.FeatureLockDefs, R"([{"Feature": "Inventory", "Wave": 3}, {"Feature": "Inventory2", "Wave": 5}])");
    return defs;
}

}  // namespace ironwake
