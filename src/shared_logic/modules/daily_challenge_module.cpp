/*
 * Draws the challenges of the day, counts progress on them and pays for the finished ones.
 * Progress arrives as a type, a parameter and a count; it first renews the day if that has run
 * out, then goes to each unfinished challenge whose def has the same type and parameter. Reaching
 * the target pays nothing by itself: the reward waits for a claim, which works once. The state
 * keeps only ids, progress and the claimed flag, and the rest is looked up in the definitions.
 */
#include "shared_logic/modules/daily_challenge_module.h"

#include <algorithm>

#include "foundation/core/collections/list_search.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/host/currency_reports.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/kz_random_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/statistics.h"

namespace ironwake {

void DailyChallengeModule::MakeDefaultState() {
    State = {.DailyChallenges = {}};
}

int64_t DailyChallengeModule::DailyChallengeTimeLeft(DateTime currentTime) const {
    return std::max<int64_t>(State.DailyChallengeTimeOfEnd - currentTime.Ticks, 0);
}

const DailyChallengeDef* DailyChallengeModule::GetDailyChallengeDef(std::string_view id) const {
    return _defs->DailyChallengeDefs.Find(id);
}

const ChallengeProgressData* DailyChallengeModule::FindDrawn(std::string_view id) const {
    return FindBy(State.DailyChallenges, &ChallengeProgressData::ChallengeId, id);
}

const DailyChallengeDef* DailyChallengeModule::DefIfUnfinished(const ChallengeProgressData& challenge) const {
    const DailyChallengeDef* def = GetDailyChallengeDef(challenge.ChallengeId);
    // Null for a challenge without a def, already claimed, or at its target. Progress therefore
    // stops at completion, and completion is announced only once.
    return def && !challenge.RewardClaimed && challenge.Progress < def->Target ? def : nullptr;
}

BigInteger DailyChallengeModule::GetChallengeProgress(std::string_view id) const {
    const ChallengeProgressData* challenge = FindDrawn(id);
    return challenge ? challenge->Progress : 0;
}

bool DailyChallengeModule::IsChallengeClaimed(std::string_view id) const {
    const ChallengeProgressData* challenge = FindDrawn(id);
    return !challenge || challenge->RewardClaimed;
}

bool DailyChallengeModule::CanClaim(std::string_view id) const {
    const DailyChallengeDef* def = GetDailyChallengeDef(id);
    // An undrawn challenge has progress 0, which would satisfy a target of 0. It is refused all
    // the same, because IsChallengeClaimed answers true for it.
    return def && !IsChallengeClaimed(id) && GetChallengeProgress(id) >= def->Target;
}

int32_t DailyChallengeModule::CanClaimCount() const {
    const auto isClaimable = [this](const ChallengeProgressData& challenge) { return CanClaim(challenge.ChallengeId); };
    return static_cast<int32_t>(std::ranges::count_if(State.DailyChallenges, isClaimable));
}

bool DailyChallengeModule::UpdateDailyChallenges() {
    const int64_t now = CommandTimestamp().Ticks;
    // The day is over at the very tick of its end, not one later.
    if (now < State.DailyChallengeTimeOfEnd) return false;

    // Unclaimed rewards go with the old list. Clearing must precede the draws, since DrawChallenge
    // passes over whatever the list holds; this way yesterday's challenges can come up again.
    State.DailyChallenges.clear();
    for (int32_t drawn = 0; drawn < _settings->DayliChallangeCount(); ++drawn) {
        if (!DrawChallenge()) break;
    }
    // Counted from now and not from the old end, so days of absence are not made up for.
    State.DailyChallengeTimeOfEnd = now + TicksOnDay;
    OnDailyChallengeRefresh.Schedule();
    return true;
}

// False when the table has run out, which leaves the day with fewer challenges.
bool DailyChallengeModule::DrawChallenge() {
    std::vector<const DailyChallengeDef*> candidates;
    for (const DailyChallengeDef& def : _defs->DailyChallengeDefs) {
        // Leaving out what is already drawn keeps each id in the list at most once, which the
        // lookups by id rely on.
        if (!FindDrawn(def.Id)) candidates.push_back(&def);
    }
    const auto* chosen = _randomModule->ChooseByRandom(candidates, &DailyChallengeDef::Chance);
    if (!chosen) return false;

    // The choice points at an entry of the candidates, itself a pointer to the def, hence the
    // double step to the id.
    State.DailyChallenges.push_back({.ChallengeId = (*chosen)->Id});
    return true;
}

void DailyChallengeModule::AddProgress(const std::string& challengeType, const std::string& parammeter, int64_t count) {
    // A count of 0 returns before the renewal, so it cannot start a new day.
    if (count == 0) return;

    // Renewing first makes the progress count for today's challenges and not for those of a day
    // that has ended.
    UpdateDailyChallenges();
    AddProgressOnChallenges(challengeType, parammeter, count);
}

void DailyChallengeModule::AddProgressOnChallenges(std::string_view challengeType, std::string_view parammeter,
                                                   int64_t count) {
    std::vector<std::string> changed;
    std::vector<std::string> completed;
    for (ChallengeProgressData& challenge : State.DailyChallenges) {
        const DailyChallengeDef* def = DefIfUnfinished(challenge);
        if (!def || def->ChallengeType != challengeType || def->ChallengeParammeter != parammeter) continue;
        if (!CountStatistic(challenge.Progress, def->CalculationType, count)) continue;

        changed.push_back(def->Id);
        // The challenge was below its target before this count, so this is the moment it gets
        // there: going from 8 to 11 with a target of 10 completes it.
        if (challenge.Progress >= def->Target) completed.push_back(def->Id);
    }
    // One event carries all the challenges that this count moved.
    if (!changed.empty()) OnChangeProgress.Schedule(changed);
    if (!completed.empty()) OnDailyChallengeComplited.Schedule(completed);
}

void DailyChallengeModule::AddProgressPack(const std::vector<ChallengeData>& pack) {
    // Each entry is counted by itself, so a pack can schedule several progress events.
    for (const ChallengeData& entry : pack) AddProgress(entry.ChallengeType, entry.ChallengeParammeter, entry.Count);
}

bool DailyChallengeModule::ClaimDailyChallengeReward(const std::string& challendeId) {
    // This also proves that the def and the drawn challenge exist, so the lookups below are used
    // without a null check.
    if (!CanClaim(challendeId)) return false;

    const int32_t reward = GetDailyChallengeDef(challendeId)->Reward;
    _moneyModule->AddHard(reward);
    Reports().CurrencyGain("Hard", challendeId, std::to_string(reward),
                           Constants::AnalyticsSource::DailyChallengeReward);
    // Setting the flag is what makes a second claim fail. FindDrawn gives only a const pointer,
    // hence the direct search.
    FindBy(State.DailyChallenges, &ChallengeProgressData::ChallengeId, challendeId)->RewardClaimed = true;
    OnClaimDailyChallengeReward.Schedule(challendeId);
    return true;
}

void DailyChallengeModule::ForceCompleteChallenge(const std::string& challengeId) {
    ChallengeProgressData* challenge = FindBy(State.DailyChallenges, &ChallengeProgressData::ChallengeId, challengeId);
    const DailyChallengeDef* def = challenge ? DefIfUnfinished(*challenge) : nullptr;
    // A challenge that is undrawn, finished or without a def is left alone, with no events.
    if (!def) return;

    // Only the progress is filled in; the reward still has to be claimed.
    challenge->Progress = def->Target;
    OnChangeProgress.Schedule({challengeId});
    OnDailyChallengeComplited.Schedule({challengeId});
}

std::vector<std::string_view> DailyChallengeModule::QueryNames() const {
    return {"DailyChallengeTimeLeft", "GetDailyChallengeDef", "GetChallengeProgress", "IsChallengeClaimed", "CanClaim",
            "CanClaimCount"};
}

}  // namespace ironwake
