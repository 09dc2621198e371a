#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class AdsManager;
class Button;
class CalculatorModule;
class ITimeProvider;
class Label;
class PlayerModule;

// Tells a returning player what the crew has earned meanwhile, and offers to double it for a video. Whoever opened
// it pays out and closes it.
class WelcomeBackDialog final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("constRewardCaption", self._constRewardCaption);
        field("constRewardDetails", self._constRewardDetails);
        field("adsRewardCaption", self._adsRewardCaption);
        field("laterBtn", self._laterBtn);
        field("watchAdsBtn", self._watchAdsBtn);
    }

    void Initialize(std::function<void()> onLater, std::function<void()> onWatch);
    void OnLaterPressed();
    void OnWatchPressed();

private:
    void OnEnable() override;
    void OnDisable() override { Initialize({}, {}); }
    void Update() override;
    void DrawTexts();

    Ref<Label> _constRewardCaption;
    Ref<Label> _constRewardDetails;
    Ref<Label> _adsRewardCaption;
    Ref<Button> _laterBtn;
    Ref<Button> _watchAdsBtn;

    Injected<CalculatorModule> _calculator;
    Injected<PlayerModule> _playerModule;
    Injected<ITimeProvider> _sharedTime;
    Injected<AdsManager> _adsManager;
    std::function<void()> _onLater;
    std::function<void()> _onWatch;
};

}  // namespace ironwake
