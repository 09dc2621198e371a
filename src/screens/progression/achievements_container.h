#pragma once

#include <string>
#include <vector>

#include "foundation/core/di/injected.h"
#include "screens/progression/goal_widget.h"

namespace ironwake {

class AchievementsModule;
class ChallengesController;
class Definitions;
struct AchievementDef;
struct AchievementState;

// One goal of an achievement.
class StarIndicator final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("checkMark", self._checkMark); }

    void Activate() { _checkMark->SetActive(true); }
    void DeActivate() { _checkMark->SetActive(false); }

private:
    Ref<SceneObject> _checkMark;
};

// A star for each goal of an achievement. It lights up when the reward is claimed, not when the goal is reached.
class AchievementsStarsIndicator final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("indicatorTemplate", self._indicatorTemplate); }

    void SpawnIndicators(const AchievementDef& def);
    void UpdateIndicators(const AchievementState& state);

private:
    Ref<StarIndicator> _indicatorTemplate;
    std::vector<Ref<StarIndicator>> _indicators;
};

// The card of one achievement. It shows the goal of the next reward, which the progress may already have passed.
class AchievementsDialogWidget final : public GoalWidget {
public:
    static void Fields(auto& self, auto&& field) {
        GoalWidget::Fields(self, field);
        field("starsIndicator", self._starsIndicator);
    }

    void Initialize(const AchievementDef& def);
    void UpdateState(const AchievementState& state);

private:
    void OnEnable() override;
    void OnClaimPressed() override;
    void OnStateChanged(const AchievementState& state);

    Ref<AchievementsStarsIndicator> _starsIndicator;
    std::string _id;

    Injected<Definitions> _defs;
    Injected<AchievementsModule> _module;
};

// The page of achievements. It is built once, and its cards keep themselves up to date.
class AchievementsContainer final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("widgetTemplate", self._widgetTemplate);
        field("widgetsContainer", self._widgetsContainer);
    }

private:
    void Wake() override { InitializeWidgets(); }
    void InitializeWidgets();

    Ref<AchievementsDialogWidget> _widgetTemplate;
    Ref<SceneObject> _widgetsContainer;

    Injected<Definitions> _defs;
    Injected<ChallengesController> _challengesController;
};

}  // namespace ironwake
