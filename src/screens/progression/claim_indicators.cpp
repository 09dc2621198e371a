/*
 * Shows badges for rewards that can be claimed, as a dot or as a number. When enabled, each badge
 * subscribes its own UpdateValue to module events and then calls it once by hand. The count is
 * asked of the modules afresh every time, so no badge keeps a total that could drift.
 */
#include "screens/progression/claim_indicators.h"

#include "engine/assets/component_type.h"
#include "shared_logic/modules/achievements_module.h"
#include "shared_logic/modules/daily_challenge_module.h"

namespace ironwake {

REGISTER_COMPONENT(AchievementReadyIndicator);
REGISTER_COMPONENT(AchievementsCountIndicator);
REGISTER_COMPONENT(DailyChallengeCountIndicator);

void AchievementReadyIndicator::OnEnable() {
    WhileEnabled(_achievementsModule->OnAchieved, &AchievementReadyIndicator::UpdateValue);
    WhileEnabled(_achievementsModule->OnStateChanged, &AchievementReadyIndicator::UpdateValue);
    // Daily events matter only to a dot that is set to count daily challenges; the flag is read
    // here once per enabling.
    if (_claimDaily) {
        WhileEnabled(_dailyChallengeModule->OnClaimDailyChallengeReward, &AchievementReadyIndicator::UpdateValue);
        WhileEnabled(_dailyChallengeModule->OnDailyChallengeRefresh, &AchievementReadyIndicator::UpdateValue);
    }
    // Catches up with whatever changed while the badge was disabled and not subscribed.
    UpdateValue();
}

void AchievementReadyIndicator::UpdateValue() {
    const bool hasAchievement = _claimAchievements && _achievementsModule->CanClaimCount() > 0;
    const bool hasDaily = _claimDaily && _dailyChallengeModule->CanClaimCount() > 0;
    // Only the image is switched. Deactivating the object would disable this component too, and
    // with it the subscriptions that bring the dot back.
    GetComponent<Image>()->SetEnabled(hasAchievement || hasDaily);
}

void AchievementsCountIndicator::OnEnable() {
    WhileEnabled(_achievementsModule->OnAchieved, &AchievementsCountIndicator::UpdateValue);
    WhileEnabled(_achievementsModule->OnStateChanged, &AchievementsCountIndicator::UpdateValue);
    WhileEnabled(_dailyChallengeModule->OnClaimDailyChallengeReward, &AchievementsCountIndicator::UpdateValue);
    WhileEnabled(_dailyChallengeModule->OnDailyChallengeRefresh, &AchievementsCountIndicator::UpdateValue);
    UpdateValue();
}

void AchievementsCountIndicator::UpdateValue() {
    // Two claimable achievements and one claimable daily challenge show as 3.
    SetValue(_achievementsModule->CanClaimCount() + _dailyChallengeModule->CanClaimCount());
}

void DailyChallengeCountIndicator::OnEnable() {
    WhileEnabled(_dailyChallengeModule->OnDailyChallengeComplited, &DailyChallengeCountIndicator::UpdateValue);
    WhileEnabled(_dailyChallengeModule->OnClaimDailyChallengeReward, &DailyChallengeCountIndicator::UpdateValue);
    WhileEnabled(_dailyChallengeModule->OnDailyChallengeRefresh, &DailyChallengeCountIndicator::UpdateValue);
    UpdateValue();
}

void DailyChallengeCountIndicator::UpdateValue() {
    SetValue(_dailyChallengeModule->CanClaimCount());
}

}  // namespace ironwake
