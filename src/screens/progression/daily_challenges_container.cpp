/*
 * Builds one card for each of the day's challenges and keeps the cards and the reset countdown
 * current. Enabling the page rebuilds the list, then subscribes to the module: progress,
 * completion and claims redraw single cards by id, while a refresh of the day's set rebuilds them
 * all. A card holds only its id and looks up its definition and progress on every redraw. A claim
 * goes out as a shared logic command, and its event leads back to the card through the container.
 */
#include "screens/progression/daily_challenges_container.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/drawing/sprite.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/collections/list_search.h"
#include "foundation/core/format/clock_format.h"
#include "foundation/localization/localized_string.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "services/challenges_controller.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/definitions/progression_defs.h"
#include "shared_logic/host/time_provider.h"
#include "shared_logic/modules/daily_challenge_module.h"
#include "ui/widgets/destroy_children.h"

namespace ironwake {

REGISTER_COMPONENT(ChallengeWidget);
REGISTER_COMPONENT(DailyChallengesContainer);

void ChallengeWidget::UpdateState() {
    const DailyChallengeDef* def = _challengeModule->GetDailyChallengeDef(ChallengeId);
    // A named copy, because the entry found below points into it and is read until the end of the
    // method.
    const std::vector<ChallengeProgressData> challenges = _challengeModule->DailyChallenges();
    const ChallengeProgressData* entry = FindBy(challenges, &ChallengeProgressData::ChallengeId, ChallengeId);
    if (!def || !entry) {
        // Each flag prints True for the part that is missing: the definition first, then the
        // progress entry. The card is left as it was.
        return Log::Error("Cant init challenge caption: {}{}", def ? "False" : "True", entry ? "False" : "True");
    }

    ShowIcon(def->ChallengeType, def->ChallengeParammeter);
    // Progress may run past the target, so it is capped: 15 of 10 shows as 10/10.
    ShowProgress(def->Caption, std::min(entry->Progress, BigInteger(def->Target)), def->Target);
    if (entry->RewardClaimed) {
        ShowNoRewardLeft("Collected");
    } else {
        ShowReward(def->Reward, _challengeModule->CanClaim(ChallengeId));
    }
}

void ChallengeWidget::OnClaimPressed() {
    // The click is reported even when there is nothing to claim.
    AnalyticsLifetimeEventsHelper::SendUiItemClickEvent(ChallengeId);
    if (_challengeModule->CanClaim(ChallengeId)) {
        SharedLogicCommand::DailyChallengeModule::ClaimDailyChallengeReward(ChallengeId);
    }
}

void DailyChallengesContainer::OnEnable() {
    Refresh();
    WhileEnabled(_dailyChallengeModule->OnChangeProgress, &DailyChallengesContainer::UpdateWidgets);
    WhileEnabled(_dailyChallengeModule->OnDailyChallengeComplited, &DailyChallengesContainer::UpdateWidgets);
    WhileEnabled(_dailyChallengeModule->OnClaimDailyChallengeReward, &DailyChallengesContainer::UpdateWidget);
    WhileEnabled(_dailyChallengeModule->OnDailyChallengeRefresh, &DailyChallengesContainer::Refresh);
    _timeToReset->Object().SetActive(true);
    StartRoutine(UpdateTimer());
}

void DailyChallengesContainer::OnDisable() {
    // The label is tested first, so that a missing one cannot keep the routines below from being
    // stopped.
    if (_timeToReset) _timeToReset->Object().SetActive(false);
    StopAllRoutines();
}

void DailyChallengesContainer::Refresh() {
    DestroyChildren(*_widgetsContainer);
    // The references must go together with the objects, or later updates would reach destroyed
    // cards.
    _activeWidgets.clear();
    for (const ChallengeProgressData& entry : _challengesController->DailyChallenges()) {
        const Ref<ChallengeWidget> widget = Instantiate(_widgetTemplate, _widgetsContainer);
        // The id has to be set before UpdateState, which finds its data by it.
        widget->Object().Name = widget->ChallengeId = entry.ChallengeId;
        widget->UpdateState();
        _activeWidgets.push_back(widget);
    }
}

void DailyChallengesContainer::UpdateWidgets(const std::vector<std::string>& challengeIds) {
    for (const std::string& id : challengeIds) UpdateWidget(id);
}

void DailyChallengesContainer::UpdateWidget(const std::string& challengeId) {
    // With no cards on the page there is nothing to redraw, and that is no error; an unknown id
    // among existing cards is logged.
    if (_activeWidgets.empty()) return;
    for (const Ref<ChallengeWidget>& widget : _activeWidgets) {
        if (widget->ChallengeId == challengeId) return widget->UpdateState();
    }
    Log::Error("Cant update challenge widget, because null: {}", challengeId);
}

// In real time: the game's own stands still beneath a screen.
Routine DailyChallengesContainer::UpdateTimer() {
    const std::string prefix = LocalizedString::GetValue("Challenges/TimeToReset");
    // The loop has no end of its own and runs until OnDisable stops it. The text is set before the
    // first wait, so the label is right at once.
    while (true) {
        const TimeSpan left{_dailyChallengeModule->DailyChallengeTimeLeft(_sharedTime->Now())};
        _timeToReset->SetText(prefix + GetFormattedTimeHHMMorMMSS(left));
        co_await RealSeconds(1);
    }
}

}  // namespace ironwake
