#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/layouts/progress_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class MoneyModule;

// Long-term goals. Each achievement counts one statistic up a ladder of goals, and each goal reached can be claimed
// for hard currency.
class AchievementsModule final : public SharedLogicModule<AchievementsModuleState> {
public:
    // Once for a report, however many goals it passes.
    ScheduledAction<AchievementState> OnAchieved{ScheduledActionCaller()};
    ScheduledAction<AchievementState> OnStateChanged{ScheduledActionCaller()};

    const std::vector<AchievementState>& AchievementsList() const { return State.Achievements; }
    const AchievementState* GetState(std::string_view id) const;
    BigInteger GetProgress(std::string_view id) const;
    int32_t AchievedGoals(std::string_view id) const;
    int32_t ReceivedGoals(std::string_view id) const;
    bool Completed(std::string_view id) const;
    bool ReceivedAllRewards(std::string_view id) const;
    bool CanClaim(std::string_view id) const;
    int32_t CanClaimCount() const;
    // The next goal to reach, and the next reward to claim; -1 when there is none.
    int64_t ClosestGoal(std::string_view id) const;
    int64_t ClosestReward(std::string_view id) const;

    void MakeDefaultState() override;
    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    void UpdateAchievements();
    void AddStat(const std::string& type, const std::string& parammeter, int64_t count);
    void AddProgressPack(const std::vector<ChallengeData>& pack);
    bool ClaimReward(const std::string& id);

    void Announce(ScheduledAction<AchievementState>& event, const AchievementState& state);

    Injected<MoneyModule> _moneyModule;
};

}  // namespace ironwake
