#pragma once

#include <cstdint>

#include "base/big_integer.h"
#include "serialization/nilable.h"

// What the player has achieved and learned.

namespace ironwake {

// One statistic that the battle reports to achievements and daily challenges.
struct ChallengeData {
    NilableString ChallengeType = kNil;
    NilableString ChallengeParammeter = kNil;
    int64_t Count = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "ChallengeType", self.ChallengeType);
        field(1, "ChallengeParammeter", self.ChallengeParammeter);
        field(2, "Count", self.Count);
    }
};

// The count behind one achievement.
struct AchievementState {
    NilableString Id = kNil;
    NilableString ChallengeType = kNil;
    NilableString ChallengeParammeter = kNil;
    BigInteger Progress;
    int32_t ReceivedRewards = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "Id", self.Id);
        field(1, "ChallengeType", self.ChallengeType);
        field(2, "ChallengeParammeter", self.ChallengeParammeter);
        field(3, "Progress", self.Progress);
        field(4, "ReceivedRewards", self.ReceivedRewards);
    }
};

// Every achievement that is being counted.
struct AchievementsModuleState {
    NilableList<AchievementState> Achievements = kNil;

    static void Fields(auto& self, auto&& field) { field(0, "Achievements", self.Achievements); }
};

// One of the day's challenges.
struct ChallengeProgressData {
    NilableString ChallengeId = kNil;
    BigInteger Progress;
    bool RewardClaimed = false;

    static void Fields(auto& self, auto&& field) {
        field(0, "ChallengeId", self.ChallengeId);
        field(1, "Progress", self.Progress);
        field(2, "RewardClaimed", self.RewardClaimed);
    }
};

// The day's challenges, in the order of the draw.
struct DailyChallengeModuleState {
    NilableList<ChallengeProgressData> DailyChallenges = kNil;
    int64_t DailyChallengeTimeOfEnd = 0;  // In ticks.

    static void Fields(auto& self, auto&& field) {
        field(0, "DailyChallenges", self.DailyChallenges);
        field(1, "DailyChallengeTimeOfEnd", self.DailyChallengeTimeOfEnd);
    }
};

// How far the tutorial of one feature has come.
struct TutorialState {
    NilableString FeatureId = kNil;
    int32_t FinishedSteps = 0;  // 1000 once it has been skipped or outgrown.

    static void Fields(auto& self, auto&& field) {
        field(0, "FeatureId", self.FeatureId);
        field(1, "FinishedSteps", self.FinishedSteps);
    }
};

// The tutorials begun, in order.
struct TutorialModuleState {
    NilableList<TutorialState> TutorialStates;

    static void Fields(auto& self, auto&& field) { field(0, "TutorialStates", self.TutorialStates); }
};

}  // namespace ironwake
