#pragma once

#include "ui/widgets/tabbed_screen.h"

namespace ironwake {

class ChallengesController;
class ScrollView;

// The goals that pay gems: a page of achievements, and one of the day's challenges.
class AchievementsDialog final : public TabbedScreen {
public:
    static void Fields(auto& self, auto&& field) {
        TabbedScreen::Fields(self, field);
        field("achievements", self._achievements);
        field("daily", self._daily);
        field("scrollRect", self._scrollRect);
    }

private:
    void OnEnable() override;
    void OpenPage(const std::string& screenId) override;

    Ref<SceneObject> _achievements;
    Ref<SceneObject> _daily;
    Ref<ScrollView> _scrollRect;

    Injected<ChallengesController> _challengeController;
};

}  // namespace ironwake
