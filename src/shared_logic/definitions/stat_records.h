#pragma once

#include <cstdint>
#include <string>

#include "shared_logic/definitions/enemy_defs.h"

namespace ironwake {

// What a weapon does at strength 1, the player's and the enemies' alike. Every number starts at 1, so that
// a record can also serve as a set of factors.
struct WeaponStatsIronwake {
    std::string Id;
    std::string Type;  // the entity whose mutations strengthen it
    std::string ProjectileId;
    std::string ShootEffectId;
    double Dps = 1;
    int32_t ClipSize = 1;
    float CooldownTime = 1;  // seconds between the shots of a clip
    float RechargeTime = 1;  // seconds to reload the clip
    float CriticalChance = 1;
    float ProjectileLifetime = 1;
    float RotationSpeed = 1;
    float RotationRange = 1;
    float ElevationSpeed = 1;
    float ArmorPenetration = 1;
    float Radius = 1;
    float Speed = 1;
    float Gravity = 1;
    float HorizontalDispersion = 1;
    float Accuracy = 1;
    float Range = 1;
    float CriticalMultiplier = 1;

    // A record without texts whose every number is c.
    static WeaponStatsIronwake Uniform(float c);

    // A copy of the numbers, without the texts.
    WeaponStatsIronwake Numbers() const;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Type", self.Type);
        field("ProjectileId", self.ProjectileId);
        field("ShootEffectId", self.ShootEffectId);
        field("Dps", self.Dps);
        field("ClipSize", self.ClipSize);
        field("CooldownTime", self.CooldownTime);
        field("RechargeTime", self.RechargeTime);
        field("CriticalChance", self.CriticalChance);
        field("ProjectileLifetime", self.ProjectileLifetime);
        field("RotationSpeed", self.RotationSpeed);
        field("RotationRange", self.RotationRange);
        field("ElevationSpeed", self.ElevationSpeed);
        field("ArmorPenetration", self.ArmorPenetration);
        field("Radius", self.Radius);
        field("Speed", self.Speed);
        field("Gravity", self.Gravity);
        field("HorizontalDispersion", self.HorizontalDispersion);
        field("Accuracy", self.Accuracy);
        field("Range", self.Range);
        field("CriticalMultiplier", self.CriticalMultiplier);
    }
};

// Number by number; the results have no texts.
WeaponStatsIronwake operator*(const WeaponStatsIronwake& a, const WeaponStatsIronwake& b);
WeaponStatsIronwake operator+(const WeaponStatsIronwake& a, const WeaponStatsIronwake& b);
WeaponStatsIronwake operator-(const WeaponStatsIronwake& a, const WeaponStatsIronwake& b);
WeaponStatsIronwake operator-(const WeaponStatsIronwake& a, float c);

// How tough and how fast a ship is, or factors on that.
struct ShipStatsIronwake {
    float HP = 1;
    float Armor = 1;
    float Speed = 1;

    static ShipStatsIronwake Uniform(float c) { return {c, c, c}; }

    static void Fields(auto& self, auto&& field) {
        field("HP", self.HP);
        field("Armor", self.Armor);
        field("Speed", self.Speed);
    }
};

ShipStatsIronwake operator*(const ShipStatsIronwake& a, const ShipStatsIronwake& b);
ShipStatsIronwake operator+(const ShipStatsIronwake& a, const ShipStatsIronwake& b);
ShipStatsIronwake operator-(const ShipStatsIronwake& a, const ShipStatsIronwake& b);
ShipStatsIronwake operator-(const ShipStatsIronwake& a, float c);

// The records from here on are shared with the server; no table of the client holds them.

enum class GameRoleType { Player, Boat, Lincor, Aircraft };

// A kind of ship with its stats and its part in a battle.
struct ShipStatsDef : ShipStatsIronwake {
    std::string Id;
    std::string ShipModelId;
    std::string AircraftId;
    int32_t AircraftGroupCount = 0;
    GameRoleType Type = GameRoleType::Player;
    WaveRoleType SpecialRoleType = WaveRoleType::Default;
    int32_t CurrencyReward = 0;
    float DamageBoost = 0;
    int32_t DeathSplashDamage = 0;

    static void Fields(auto& self, auto&& field) {
        ShipStatsIronwake::Fields(self, field);
        field("Id", self.Id);
        field("ShipModelId", self.ShipModelId);
        field("AircraftId", self.AircraftId);
        field("AircraftGroupCount", self.AircraftGroupCount);
        field("Type", self.Type);
        field("SpecialRoleType", self.SpecialRoleType);
        field("CurrencyReward", self.CurrencyReward);
        field("DamageBoost", self.DamageBoost);
        field("DeathSplashDamage", self.DeathSplashDamage);
    }
};

// One level of a ship.
struct ShipUpgradeDef {
    std::string Id;
    std::string ShipId;
    int32_t Level = 0;
    float HP = 0;
    float Armor = 0;
    int32_t PriceSoft = 0;
    int32_t RepairPriceSoft = 0;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("ShipId", self.ShipId);
        field("Level", self.Level);
        field("HP", self.HP);
        field("Armor", self.Armor);
        field("PriceSoft", self.PriceSoft);
        field("RepairPriceSoft", self.RepairPriceSoft);
    }
};

// One level of a weapon.
struct WeaponUpgradeDef {
    std::string Id;
    int32_t Level = 0;
    float Damage = 0;
    float ClipSize = 0;
    float CooldownTime = 0;
    float RechargeTime = 0;
    float CriticalChance = 0;
    int32_t PriceSoft = 0;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Level", self.Level);
        field("Damage", self.Damage);
        field("ClipSize", self.ClipSize);
        field("CooldownTime", self.CooldownTime);
        field("RechargeTime", self.RechargeTime);
        field("CriticalChance", self.CriticalChance);
        field("PriceSoft", self.PriceSoft);
    }
};

// A kind of aircraft.
struct AircraftStatsDef {
    std::string Id;
    int32_t Health = 0;
    int32_t Armor = 0;
    float Speed = 0;
    int32_t BulletCount = 0;
    int32_t GroupSize = 0;
    float GroupRecharge = 0;
    int32_t CurrencyReward = 0;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Health", self.Health);
        field("Armor", self.Armor);
        field("Speed", self.Speed);
        field("BulletCount", self.BulletCount);
        field("GroupSize", self.GroupSize);
        field("GroupRecharge", self.GroupRecharge);
        field("CurrencyReward", self.CurrencyReward);
    }
};

// The ids of the flagship's temporary upgrades.
namespace UpgradeType {
inline constexpr char WeaponAttack[] = "WeaponAttack";
inline constexpr char AutoAttack[] = "AutoAttack";
inline constexpr char CritChance[] = "CritChance";
inline constexpr char Health[] = "Health";
inline constexpr char Armor[] = "Armor";
}  // namespace UpgradeType

}  // namespace ironwake
