#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class CalculatorModule;
class Config;
class DesignAnalytics;
class IronwakeSettingsModule;
class MapModule;
class RateUsDlgView;
class UIManager;

// Asks a player who has come far for a rating, after a wave: once a run, until the player gives one or refuses.
class RateUsController final : public Component {
public:
    bool CanShow() const;

    // The delay is in game time, so the prompt never opens over a menu.
    void TryShow(float delaySeconds);

private:
    void OnEnable() override;

    void Show();
    void Hide();
    void OnOkPressed();
    void OnCancelPressed();
    void OnDontAsk();

    // Also while the prompt is only scheduled.
    bool _isOpen = false;
    bool _wasShowed = false;
    Ref<RateUsDlgView> _rateDialog;
    std::vector<Subscription> _answers;

    Injected<UIManager> _uiManager;
    Injected<MapModule> _mapModule;
    Injected<CalculatorModule> _calculator;
    Injected<IronwakeSettingsModule> _settings;
    Injected<DesignAnalytics> _analytics;
    Injected<Config> _config;
};

}  // namespace ironwake
