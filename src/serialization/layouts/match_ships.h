/*
 * Holds plain records for ships, drones, battle results and a ship database, each with a static
 * Fields that hands its members to a caller's visitor together with a number and a name. Because
 * self is a deduced reference, the same list works for a const record and for one being filled in.
 * WeaponData nests in ShipData, ShipData in ShipDatabaseRecord, and that record in both tables of
 * ShipDatabaseTableAsset, so a change to an inner layout reaches the outer ones. A member left out
 * of Fields is invisible to the visitor.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/decimal.h"
#include "serialization/layouts/weapon_type.h"
#include "serialization/nilable.h"

// Ships, drones and results as a real-time match and its ship database describe them.

namespace ironwake::CommonProtocol {

// The enumerators run from None = 0 to SecondaryAviation = 4 and are the keys of
// ShipData::EquippedWeapons, so adding one in the middle would renumber those after it.
enum class EquipmentWeaponType { None, Primary, Secondary, FirstAviation, SecondaryAviation };

// There is no None here: 0 is Health, so a zero value already names a real parameter.
enum class ShipStrengthParameter { Health, Speed, PrimaryWeaponDamage, SecondaryWeaponDamage };

struct WeaponData {
    NilableString WeaponModelID = kNil;
    int32_t WeaponUpgradeIndex = 0;

    // Returns by value, so raising the result's WeaponUpgradeIndex leaves this record's index
    // alone.
    WeaponData Copy() const { return *this; }

    static void Fields(auto& self, auto&& field) {
        field(0, "WeaponModelID", self.WeaponModelID);
        field(1, "WeaponUpgradeIndex", self.WeaponUpgradeIndex);
    }
};

// One ship with its parts and weapons.
struct ShipData {
    NilableString ShipModelID = kNil;
    NilableString ShipChassisID = kNil;
    NilableString ShipDeckID = kNil;
    NilableString ShipStructureID = kNil;
    NilableList<std::string> Parts = kNil;
    NilableList<WeaponData> Weapons = kNil;
    // Keyed by WeaponType, while EquippedWeapons below uses EquipmentWeaponType. They are separate
    // fields, and nothing here keeps them in step.
    NilableMap<WeaponType, int32_t> LegacyEquippedWeapons = kNil;
    NilableMap<EquipmentWeaponType, int32_t> EquippedWeapons = kNil;
    NilableString EquippedCamouflage = kNil;
    int64_t ShipId = 0;
    NilableString ShipName = kNil;

    static void Fields(auto& self, auto&& field) {
        field(1, "ShipModelID", self.ShipModelID);
        field(2, "ShipChassisID", self.ShipChassisID);
        field(3, "ShipDeckID", self.ShipDeckID);
        field(4, "ShipStructureID", self.ShipStructureID);
        field(5, "Parts", self.Parts);
        field(6, "Weapons", self.Weapons);
        field(7, "LegacyEquippedWeapons", self.LegacyEquippedWeapons);
        field(8, "EquippedWeapons", self.EquippedWeapons);
        // The number jumps from 8 to 10. Numbers are written out by hand, and closing the gap
        // would renumber this field and the two after it.
        field(10, "EquippedCamouflage", self.EquippedCamouflage);
        field(11, "ShipId", self.ShipId);
        field(12, "ShipName", self.ShipName);
    }
};

struct DroneData {
    int32_t Id = 0;
    NilableString ModelId = kNil;
    int32_t Tier = 0;
    int32_t Level = 0;
    NilableString LegacyEquippedShipId = kNil;
    int32_t EquippedSlotId = 0;
    int64_t EquippedShipId = 0;

    // EquippedShipId alone decides: 12 gives true even with EquippedSlotId 0, while the default 0
    // or a negative id gives false. LegacyEquippedShipId is not consulted.
    bool IsEquipped() const { return EquippedShipId > 0; }
    // Negative when x sorts first: absent drones, then the higher tier, the higher level, and by model.
    static int DronesCompareTo(const DroneData* x, const DroneData* y);

    static void Fields(auto& self, auto&& field) {
        field(1, "Id", self.Id);
        field(2, "ModelId", self.ModelId);
        field(3, "Tier", self.Tier);
        field(4, "Level", self.Level);
        field(5, "LegacyEquippedShipId", self.LegacyEquippedShipId);
        field(6, "EquippedSlotId", self.EquippedSlotId);
        field(7, "EquippedShipId", self.EquippedShipId);
    }
};

// What one player did in one battle.
struct BattleResultData {
    int32_t Tier = 0;
    bool HasWin = false;
    Decimal EnemyDamageClamp01;
    int32_t TurretHits = 0;
    int32_t TorpedoHits = 0;
    int32_t RocketHits = 0;
    int32_t Kills = 0;
    int32_t CapturePoints = 0;
    int32_t HelpCapturePoints = 0;
    int32_t DestroyTorpedos = 0;
    int32_t KillAssist = 0;
    int32_t LaserHits = 0;
    int32_t BomberHits = 0;
    int32_t DestroyAircraft = 0;
    NilableString BattleRewardId = kNil;
    bool RatingBattle = false;

    static void Fields(auto& self, auto&& field) {
        field(0, "Tier", self.Tier);
        field(1, "HasWin", self.HasWin);
        field(2, "EnemyDamageClamp01", self.EnemyDamageClamp01);
        field(3, "TurretHits", self.TurretHits);
        field(4, "TorpedoHits", self.TorpedoHits);
        field(5, "RocketHits", self.RocketHits);
        field(6, "Kills", self.Kills);
        field(7, "CapturePoints", self.CapturePoints);
        field(8, "HelpCapturePoints", self.HelpCapturePoints);
        field(9, "DestroyTorpedos", self.DestroyTorpedos);
        field(10, "KillAssist", self.KillAssist);
        field(11, "LaserHits", self.LaserHits);
        field(12, "BomberHits", self.BomberHits);
        field(13, "DestroyAircraft", self.DestroyAircraft);
        field(14, "BattleRewardId", self.BattleRewardId);
        field(15, "RatingBattle", self.RatingBattle);
    }
};

struct ShipDatabaseRecord {
    // The type is qualified because the member takes the same name, which would otherwise change
    // what ShipData means inside this struct.
    std::optional<CommonProtocol::ShipData> ShipData;
    int32_t Strength = 0;
    int32_t UpgradeCost = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "ShipData", self.ShipData);
        field(2, "Strength", self.Strength);
        field(3, "UpgradeCost", self.UpgradeCost);
    }
};

struct ShipDatabaseTableAsset {
    NilableList<ShipDatabaseRecord> Table = kNil;
    // The inner lists are nilable too, so a nil map, a missing key and a key with a nil list are
    // three different cases.
    NilableMap<std::string, NilableList<ShipDatabaseRecord>> AggregatedTable = kNil;

    static void Fields(auto& self, auto&& field) {
        field(1, "Table", self.Table);
        field(2, "AggregatedTable", self.AggregatedTable);
    }
};

struct ShipDatabaseParametersAsset {
    NilableMap<ShipStrengthParameter, float> MaxShipStrengthParameters = kNil;

    static void Fields(auto& self, auto&& field) {
        field(1, "MaxShipStrengthParameters", self.MaxShipStrengthParameters);
    }
};

}  // namespace ironwake::CommonProtocol
