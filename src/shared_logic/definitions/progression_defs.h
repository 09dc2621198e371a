#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "serialization/nilable.h"

namespace ironwake {

// An upgrade that is bought with soft currency and lasts until the generation ends.
struct UpgradeDef {
    std::string Id;
    std::string Entity;
    std::string Parammeter;
    std::string Category;
    std::string Group;  // upgrades shown together
    std::string Caption;
    std::string BonusStr;
    bool CanUpgrade = false;
    bool MainUpgrade = false;   // stands for its group
    std::string UnlockUpgrade;  // must have a level first, when not empty

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Entity", self.Entity);
        field("Parammeter", self.Parammeter);
        field("Category", self.Category);
        field("Group", self.Group);
        field("Caption", self.Caption);
        field("BonusStr", self.BonusStr);
        field("CanUpgrade", self.CanUpgrade);
        field("MainUpgrade", self.MainUpgrade);
        field("UnlockUpgrade", self.UnlockUpgrade);
    }
};

// A lasting bonus, chosen between generations, bought, or found on the map.
struct MutationDef {
    std::string Id;
    std::string Parammeter;
    std::string Entity;
    std::string Category;
    int32_t Bonus = 0;  // in percent
    bool IsPercent = false;
    bool IsActive = false;
    bool MapOnly = false;  // never drawn at random

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Parammeter", self.Parammeter);
        field("Entity", self.Entity);
        field("Category", self.Category);
        field("Bonus", self.Bonus);
        field("IsPercent", self.IsPercent);
        field("IsActive", self.IsActive);
        field("MapOnly", self.MapOnly);
    }
};

// A skill that is bought with technology.
struct SkillTreeDef {
    std::string Id;
    std::string Entity;
    std::string Category;
    float Bonus = 0;  // for each level
    float SecondParam = 0;
    bool SecondIncByLevel = false;
    int32_t Cost = 0;  // of the first level
    int32_t Levels = 0;
    std::vector<int32_t> MapLevel;  // needed for each level, the last entry standing for all further ones
    bool IsActive = false;
    bool IsDynamic = false;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Entity", self.Entity);
        field("Category", self.Category);
        field("Bonus", self.Bonus);
        field("SecondParam", self.SecondParam);
        field("SecondIncByLevel", self.SecondIncByLevel);
        field("Cost", self.Cost);
        field("Levels", self.Levels);
        field("MapLevel", self.MapLevel);
        field("IsActive", self.IsActive);
        field("IsDynamic", self.IsDynamic);
    }
};

// A ladder of goals on one statistic, each paying hard currency.
struct AchievementDef {
    std::string Id;
    std::string Caption;
    std::string ChallengeType;
    NilableString ChallengeParammeter = kNil;  // copied into the state, where nil and empty hash differently
    std::string CalculationType;               // "Sum" adds counts up, anything else keeps the largest
    std::vector<int32_t> Goals;
    std::vector<int32_t> Rewards;
    bool IsActive = false;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Caption", self.Caption);
        field("ChallengeType", self.ChallengeType);
        field("ChallengeParammeter", self.ChallengeParammeter);
        field("CalculationType", self.CalculationType);
        field("Goals", self.Goals);
        field("Rewards", self.Rewards);
        field("IsActive", self.IsActive);
    }
};

// A task that can be drawn for the day.
struct DailyChallengeDef {
    std::string Id;
    std::string ChallengeType;
    std::string ChallengeParammeter;
    std::string CalculationType;  // "Sum" adds counts up, anything else keeps the largest
    int32_t Target = 0;
    int32_t Reward = 0;  // in hard currency
    float Chance = 0;    // its weight in the draw
    std::string Caption;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("ChallengeType", self.ChallengeType);
        field("ChallengeParammeter", self.ChallengeParammeter);
        field("CalculationType", self.CalculationType);
        field("Target", self.Target);
        field("Reward", self.Reward);
        field("Chance", self.Chance);
        field("Caption", self.Caption);
    }
};

// One tutorial step of a feature, and the wave that unlocks it. A feature has as many steps as rows.
struct FeatureLockDef {
    int32_t Id = 0;
    std::string Feature;
    std::string Trigger;
    int32_t Param = 0;
    int32_t Wave = 0;
    int32_t Step = 0;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Feature", self.Feature);
        field("Trigger", self.Trigger);
        field("Param", self.Param);
        field("Wave", self.Wave);
        field("Step", self.Step);
    }
};

}  // namespace ironwake
