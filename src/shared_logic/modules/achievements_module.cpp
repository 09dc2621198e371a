/*
 * Tracks achievement progress and pays out the rewards. UpdateAchievements creates the state
 * entries, AddStat moves the progress of those that match a statistic, and ClaimReward pays for
 * one reached goal at a time. The number of goals reached is derived from Progress and the
 * definition, while the number of rewards taken is stored. AddStat walks existing entries, so
 * UpdateAchievements has to run before a new achievement can count.
 */
#include "shared_logic/modules/achievements_module.h"

#include <algorithm>
#include <iterator>

#include "foundation/core/collections/list_search.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/host/currency_reports.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/statistics.h"

namespace ironwake {

void AchievementsModule::MakeDefaultState() {
    State.Achievements = {};
}

const AchievementState* AchievementsModule::GetState(std::string_view id) const {
    return FindBy(State.Achievements, &AchievementState::Id, id);
}

BigInteger AchievementsModule::GetProgress(std::string_view id) const {
    const AchievementState* state = GetState(id);
    return state ? state->Progress : 0;
}

int32_t AchievementsModule::AchievedGoals(std::string_view id) const {
    const AchievementDef* def = _defs->AchievementDefs.Find(id);
    if (!def) return 0;

    const BigInteger progress = GetProgress(id);
    // The index of the first goal above the progress is the number reached, provided that goals
    // ascend. For goals 10, 50, 100 and progress 60 that goal is 100, at index 2.
    const auto nextGoal = std::ranges::find_if(def->Goals, [&](int32_t goal) { return progress < goal; });
    return static_cast<int32_t>(nextGoal - def->Goals.begin());
}

int32_t AchievementsModule::ReceivedGoals(std::string_view id) const {
    const AchievementState* state = GetState(id);
    return state ? state->ReceivedRewards : 0;
}

bool AchievementsModule::Completed(std::string_view id) const {
    const AchievementDef* def = _defs->AchievementDefs.Find(id);
    const AchievementState* state = GetState(id);
    // An entry without goals counts as completed, so AddStat leaves it alone.
    return def && state && (def->Goals.empty() || state->Progress >= def->Goals.back());
}

bool AchievementsModule::ReceivedAllRewards(std::string_view id) const {
    const AchievementDef* def = _defs->AchievementDefs.Find(id);
    // A definition without goals gives true here even when the player has no entry for it.
    return def && ReceivedGoals(id) >= std::ssize(def->Goals);
}

bool AchievementsModule::CanClaim(std::string_view id) const {
    return GetState(id) && ReceivedGoals(id) < AchievedGoals(id);
}

int32_t AchievementsModule::CanClaimCount() const {
    int32_t count = 0;
    for (const AchievementState& state : State.Achievements) {
        // Counts rewards, not achievements: three goals reached and one reward taken adds 2. The
        // floor at 0 keeps an entry with more rewards taken than goals now reached from lowering
        // the total.
        count += std::max(AchievedGoals(state.Id) - state.ReceivedRewards, 0);
    }
    return count;
}

int64_t AchievementsModule::ClosestGoal(std::string_view id) const {
    const AchievementDef* def = _defs->AchievementDefs.Find(id);
    const int32_t achieved = AchievedGoals(id);
    // The number reached doubles as the index of the next goal.
    return def && achieved < std::ssize(def->Goals) ? def->Goals.at(achieved) : -1;
}

int64_t AchievementsModule::ClosestReward(std::string_view id) const {
    const AchievementDef* def = _defs->AchievementDefs.Find(id);
    const int32_t received = ReceivedGoals(id);
    return def && received < std::ssize(def->Rewards) ? def->Rewards.at(received) : -1;
}

void AchievementsModule::UpdateAchievements() {
    for (const AchievementDef& def : _defs->AchievementDefs) {
        // Existing entries are skipped, so repeated calls keep progress and add no duplicates.
        // Entries of definitions that are now inactive stay in the list.
        if (!def.IsActive || GetState(def.Id)) continue;
        State.Achievements.push_back(
            {.Id = def.Id, .ChallengeType = def.ChallengeType, .ChallengeParammeter = def.ChallengeParammeter});
    }
}

// Plain strings are compared, so that a nil parameter meets an empty one.
void AchievementsModule::AddStat(const std::string& type, const std::string& parammeter, int64_t count) {
    for (AchievementState& state : State.Achievements) {
        if (state.ChallengeType != type || state.ChallengeParammeter != parammeter) continue;
        const AchievementDef* def = _defs->AchievementDefs.Find(state.Id);
        // Progress stops at completion: once the last goal is reached, later reports change
        // nothing and raise no event.
        if (!def || Completed(state.Id)) continue;

        // Must be read before CountStatistic changes Progress, or the comparison below could not
        // see that a goal was passed.
        const int32_t achievedBefore = AchievedGoals(state.Id);
        // A false result skips both events.
        if (!CountStatistic(state.Progress, def->CalculationType, count)) continue;
        Announce(OnStateChanged, state);
        if (AchievedGoals(state.Id) > achievedBefore) Announce(OnAchieved, state);
    }
}

void AchievementsModule::AddProgressPack(const std::vector<ChallengeData>& pack) {
    for (const ChallengeData& entry : pack) AddStat(entry.ChallengeType, entry.ChallengeParammeter, entry.Count);
}

bool AchievementsModule::ClaimReward(const std::string& id) {
    // Also guards the dereference below, since CanClaim is false when the id has no entry.
    if (!CanClaim(id)) return false;

    AchievementState& state = *FindBy(State.Achievements, &AchievementState::Id, id);
    // ReceivedRewards is the index of the next unpaid reward: after one claim it is 1 and picks
    // the second. It must be read before the increment below.
    const int32_t reward = _defs->AchievementDefs.At(id).Rewards.at(state.ReceivedRewards);
    _moneyModule->AddHard(reward);
    Reports().CurrencyGain("Hard", id, std::to_string(reward), Constants::AnalyticsSource::AchievemenetsReward);
    HollinMathf::WrappingIncrement(state.ReceivedRewards);
    Announce(OnStateChanged, state);
    return true;
}

// No achievement is ever removed, so the id still finds it at delivery.
void AchievementsModule::Announce(ScheduledAction<AchievementState>& event, const AchievementState& state) {
    // Captures a copy of the id instead of the reference, which a later push_back could
    // invalidate. Listeners get the state as it stands at delivery, not as it was when scheduled.
    event.ScheduleLive([this, id = state.Id] { return *GetState(id); });
}

std::vector<std::string_view> AchievementsModule::QueryNames() const {
    return {"GetState",           "GetProgress", "AchievedGoals", "ReceivedGoals", "Completed",
            "ReceivedAllRewards", "CanClaim",    "CanClaimCount", "ClosestGoal",   "ClosestReward"};
}

}  // namespace ironwake
