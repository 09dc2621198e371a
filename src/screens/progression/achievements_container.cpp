/*
 * Builds a card for each achievement and keeps it in step with progress and claimed rewards. The
 * container gives every card its definition first and its state second: UpdateState finds the
 * definition by the id that Initialize stores and lights the stars that Initialize spawns. From
 * then on an enabled card listens to AchievementsModule and repaints itself. Claiming sends a
 * command, and the card changes when the module reports the new state.
 */
#include "screens/progression/achievements_container.h"

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/drawing/sprite.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "services/challenges_controller.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/achievements_module.h"

namespace ironwake {

REGISTER_COMPONENT(StarIndicator);
REGISTER_COMPONENT(AchievementsStarsIndicator);
REGISTER_COMPONENT(AchievementsDialogWidget);
REGISTER_COMPONENT(AchievementsContainer);

// Adds only the missing stars, so a repeated call creates no duplicates: with three present and
// five goals it adds two. Surplus stars are not removed.
void AchievementsStarsIndicator::SpawnIndicators(const AchievementDef& def) {
    while (_indicators.size() < def.Goals.size()) _indicators.push_back(Instantiate(_indicatorTemplate, Ref(Object())));
}

void AchievementsStarsIndicator::UpdateIndicators(const AchievementState& state) {
    for (int i = 0; i < std::ssize(_indicators); ++i) {
        // The number of claimed rewards serves as a bound on the index: with 2 claimed of 3, stars
        // 0 and 1 are lit and star 2 is dark.
        if (i < state.ReceivedRewards) {
            _indicators[i]->Activate();
        } else {
            _indicators[i]->DeActivate();
        }
    }
}

void AchievementsDialogWidget::Initialize(const AchievementDef& def) {
    _id = def.Id;
    Object().Name = def.Id;
    ShowIcon(def.ChallengeType, def.ChallengeParammeter);
    _starsIndicator->SpawnIndicators(def);
}

void AchievementsDialogWidget::UpdateState(const AchievementState& state) {
    const AchievementDef& def = _defs->AchievementDefs.At(_id);
    _starsIndicator->UpdateIndicators(state);

    // The number of claimed rewards is also the index of the next goal. With goals 10, 50 and 100
    // and one reward claimed, the card shows 50. With all three claimed, index 3 would be out of
    // range, so the progress becomes its own target.
    const bool hasNextGoal = state.ReceivedRewards < std::ssize(def.Goals);
    ShowProgress(def.Caption, state.Progress, hasNextGoal ? def.Goals.at(state.ReceivedRewards) : state.Progress);

    // The next reward is asked for only while one is left.
    if (_module->ReceivedAllRewards(_id)) {
        ShowNoRewardLeft("MAX");
    } else {
        ShowReward(_module->ClosestReward(_id), _module->CanClaim(_id));
    }
}

void AchievementsDialogWidget::OnEnable() {
    GoalWidget::OnEnable();
    WhileEnabled(_module->OnStateChanged, &AchievementsDialogWidget::OnStateChanged);
    // Changes made while the card was disabled were not heard, so it fetches the current state.
    // There may be none for the id.
    if (const AchievementState* state = _module->GetState(_id)) UpdateState(*state);
}

void AchievementsDialogWidget::OnClaimPressed() {
    AnalyticsLifetimeEventsHelper::SendUiItemClickEvent(_id);
    // The click is reported even when nothing can be claimed; only the command depends on the
    // check.
    if (_module->CanClaim(_id)) SharedLogicCommand::AchievementsModule::ClaimReward(_id);
}

void AchievementsDialogWidget::OnStateChanged(const AchievementState& state) {
    // The event is shared by all achievements, so each card filters by its own id.
    if (state.Id == _id) UpdateState(state);
}

void AchievementsContainer::InitializeWidgets() {
    for (const AchievementState& state : _challengesController->Achievements()) {
        const AchievementDef* def = _defs->AchievementDefs.Find(state.Id);
        // A state whose achievement is no longer defined gets no card.
        if (!def) continue;
        const Ref<AchievementsDialogWidget> widget = Instantiate(_widgetTemplate, _widgetsContainer);
        widget->Initialize(*def);
        widget->UpdateState(state);
    }
}

}  // namespace ironwake
