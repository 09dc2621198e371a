#pragma once

#include "foundation/core/di/injected.h"
#include "ui/widgets/count_indicator.h"

// The badges that say that rewards are waiting to be claimed.

namespace ironwake {

class AchievementsModule;
class DailyChallengeModule;

// A dot, which is the image of its own object.
class AchievementReadyIndicator final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("claimAchievements", self._claimAchievements);
        field("claimDaily", self._claimDaily);
    }

private:
    void OnEnable() override;
    void UpdateValue();

    bool _claimAchievements = true;
    bool _claimDaily = false;

    Injected<AchievementsModule> _achievementsModule;
    Injected<DailyChallengeModule> _dailyChallengeModule;
};

// Counts achievements and daily challenges together.
class AchievementsCountIndicator final : public CountIndicator {
private:
    void OnEnable() override;
    void UpdateValue();

    Injected<AchievementsModule> _achievementsModule;
    Injected<DailyChallengeModule> _dailyChallengeModule;
};

// Counts the daily challenges alone.
class DailyChallengeCountIndicator final : public CountIndicator {
private:
    void OnEnable() override;
    void UpdateValue();

    Injected<DailyChallengeModule> _dailyChallengeModule;
};

}  // namespace ironwake
