/*
 * Declares the daily challenges page and its card. The container creates the cards from a
 * template, gives each its id and tells it when to redraw; the card draws itself through the
 * helpers of GoalWidget and sends the claim.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/core/di/injected.h"
#include "screens/progression/goal_widget.h"

namespace ironwake {

class ChallengesController;
class DailyChallengeModule;
class ITimeProvider;

// The card of one daily challenge.
class ChallengeWidget final : public GoalWidget {
public:
    // Set by the container before the first UpdateState; it is also the key by which the container
    // finds the card.
    std::string ChallengeId;

    void UpdateState();

private:
    void OnClaimPressed() override;

    Injected<DailyChallengeModule> _challengeModule;
};

// The page of the day's challenges, with a countdown to the next ones.
class DailyChallengesContainer final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("widgetTemplate", self._widgetTemplate);
        field("widgetsContainer", self._widgetsContainer);
        field("timeToReset", self._timeToReset);
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void UpdateWidgets(const std::vector<std::string>& challengeIds);
    void UpdateWidget(const std::string& challengeId);
    Routine UpdateTimer();

    Ref<ChallengeWidget> _widgetTemplate;
    Ref<SceneObject> _widgetsContainer;
    Ref<Label> _timeToReset;
    // The cards now on the page, in the order of the challenges. Refresh replaces them together
    // with their objects.
    std::vector<Ref<ChallengeWidget>> _activeWidgets;

    Injected<ChallengesController> _challengesController;
    Injected<DailyChallengeModule> _dailyChallengeModule;
    Injected<ITimeProvider> _sharedTime;
};

}  // namespace ironwake
