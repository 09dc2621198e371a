#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ironwake {

// What an enemy is in its wave for.
enum class WaveRoleType { Default, Collector, Enforcer, Tanker, Drone, Boss, Torpedo };

// How far from the player an enemy surfaces.
enum class SpawnPointDistanceType { Near, Middle, Far, Random };

// How an enemy picks its place in a fight.
enum class BehaviorType { Default, Sniper, Interceptor };

// One kind of enemy in one sub-wave. The three factors scale the health, damage and speed that the wave gives
// every enemy.
struct EnemyWaveDef {
    std::string Id;
    int32_t TargetLevel = 0;  // applies from this many waves completed in the generation
    int32_t SubWaveNumber = 0;
    std::string ModelId;
    std::string Skin;
    float ScaleMin = 0;
    float ScaleMax = 0;
    float HealthKoeff = 0;
    float DpsKoeff = 0;
    float SpeedKoeff = 0;
    WaveRoleType RoleType = WaveRoleType::Default;
    SpawnPointDistanceType PointDistanceType = SpawnPointDistanceType::Near;
    std::string SpawnEffect;
    std::string WeaponId;
    bool HasArmor = false;
    ironwake::BehaviorType BehaviorType = ironwake::BehaviorType::Default;
    bool IsPlayerPriority = false;
    bool IsTutorial = false;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("TargetLevel", self.TargetLevel);
        field("SubWaveNumber", self.SubWaveNumber);
        field("ModelId", self.ModelId);
        field("Skin", self.Skin);
        field("ScaleMin", self.ScaleMin);
        field("ScaleMax", self.ScaleMax);
        field("HealthKoeff", self.HealthKoeff);
        field("DpsKoeff", self.DpsKoeff);
        field("SpeedKoeff", self.SpeedKoeff);
        field("RoleType", self.RoleType);
        field("PointDistanceType", self.PointDistanceType);
        field("SpawnEffect", self.SpawnEffect);
        field("WeaponId", self.WeaponId);
        field("HasArmor", self.HasArmor);
        field("BehaviorType", self.BehaviorType);
        field("IsPlayerPriority", self.IsPlayerPriority);
        field("IsTutorial", self.IsTutorial);
    }
};

// How likely each rank of boss is, from some wave on.
struct BossRankWeightDef {
    int32_t Level = 0;            // applies once the completed waves plus one reach it
    std::vector<int32_t> Weight;  // rank 1 first

    static void Fields(auto& self, auto&& field) {
        field("Level", self.Level);
        field("Weight", self.Weight);
    }
};

// The special boss that guards a map point, as factors on an ordinary boss.
struct BossInPointDef {
    std::string Id;
    float HPCoeff = 0;
    float DPSCoeff = 0;
    float RewardCoeff = 0;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("HPCoeff", self.HPCoeff);
        field("DPSCoeff", self.DPSCoeff);
        field("RewardCoeff", self.RewardCoeff);
    }
};

}  // namespace ironwake
