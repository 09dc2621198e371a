/*
 * Switches between two pages so that just one is active, and reports the page opened to analytics.
 */
#include "screens/progression/technology_screen.h"

#include "engine/assets/component_type.h"
#include "services/analytics/analytics_lifetime_events_helper.h"

namespace ironwake {

REGISTER_COMPONENT(TechnologyScreen);

void TechnologyScreen::OpenPage(const std::string& screenId) {
    // Any other id opens the skills page.
    const bool isProgression = screenId == "Progression";
    _progressionScreen->SetActive(isProgression);
    _skillsScreen->SetActive(!isProgression);
    AnalyticsLifetimeEventsHelper::ScreenTransitionButton(isProgression ? "OpenProgressions" : "OpenSkills");
}

}  // namespace ironwake
