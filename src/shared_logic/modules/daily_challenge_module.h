#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/layouts/progress_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class IronwakeSettingsModule;
class KZRandomModule;
class MoneyModule;
struct DailyChallengeDef;

// The tasks of the day: a few challenges drawn at random, each paying hard currency once it is done.
class DailyChallengeModule final : public SharedLogicModule<DailyChallengeModuleState> {
public:
    // A day counts from its draw, and is a minute short, so that who plays at the same hour always finds a new one.
    static constexpr int64_t TicksOnDay = kTicksPerDay - kTicksPerMinute;

    ScheduledAction<std::vector<std::string>> OnChangeProgress{ScheduledActionCaller()};
    ScheduledAction<std::vector<std::string>> OnDailyChallengeComplited{ScheduledActionCaller()};
    ScheduledAction<std::string> OnClaimDailyChallengeReward{ScheduledActionCaller()};
    ScheduledAction<> OnDailyChallengeRefresh{ScheduledActionCaller()};

    std::vector<ChallengeProgressData> DailyChallenges() const { return State.DailyChallenges; }
    // In ticks.
    int64_t DailyChallengeTimeLeft(DateTime currentTime) const;
    const DailyChallengeDef* GetDailyChallengeDef(std::string_view id) const;
    BigInteger GetChallengeProgress(std::string_view id) const;
    // Also true of a challenge that was not drawn.
    bool IsChallengeClaimed(std::string_view id) const;
    bool CanClaim(std::string_view id) const;
    int32_t CanClaimCount() const;

    void MakeDefaultState() override;
    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    bool UpdateDailyChallenges();
    void AddProgress(const std::string& challengeType, const std::string& parammeter, int64_t count);
    void AddProgressPack(const std::vector<ChallengeData>& pack);
    bool ClaimDailyChallengeReward(const std::string& challendeId);
    void ForceCompleteChallenge(const std::string& challengeId);
    void ClearState() { MakeDefaultState(); }

    const ChallengeProgressData* FindDrawn(std::string_view id) const;
    const DailyChallengeDef* DefIfUnfinished(const ChallengeProgressData& challenge) const;
    bool DrawChallenge();
    void AddProgressOnChallenges(std::string_view challengeType, std::string_view parammeter, int64_t count);

    Injected<MoneyModule> _moneyModule;
    Injected<KZRandomModule> _randomModule;
    Injected<IronwakeSettingsModule> _settings;
};

}  // namespace ironwake
