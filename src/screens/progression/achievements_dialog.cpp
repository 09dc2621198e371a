/*
 * Switches a single scroll view between the daily challenges and the achievements.
 */
#include "screens/progression/achievements_dialog.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/scroll_view.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "services/challenges_controller.h"

namespace ironwake {

REGISTER_COMPONENT(AchievementsDialog);

// A kill made a moment ago must already show.
void AchievementsDialog::OnEnable() {
    // Sent before the base class runs, so whatever it opens can already draw on the new data.
    _challengeController->SendData();
    TabbedScreen::OnEnable();
}

void AchievementsDialog::OpenPage(const std::string& screenId) {
    // Any id other than this one opens the achievements.
    const bool isDaily = screenId == "Daily";
    _daily->SetActive(isDaily);
    _achievements->SetActive(!isDaily);
    // Both pages share the scroll view, which would otherwise go on moving the hidden one.
    _scrollRect->SetContent(RectTransform::Of(isDaily ? *_daily : *_achievements));
    AnalyticsLifetimeEventsHelper::ScreenTransitionButton(isDaily ? "OpenDailyChallenges" : "OpenAchievements");
}

}  // namespace ironwake
