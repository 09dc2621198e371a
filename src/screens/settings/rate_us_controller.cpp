/*
 * Asks the player to rate the game after a completed wave, and records the answer. TryShow checks
 * the conditions and may wait, Show checks them again and opens the dialog, and each answer goes
 * through Hide, which drops the listeners and resets _isOpen. Refusing and rating are kept in
 * Prefs, so they outlast the session; _wasShowed stops a repeat without being saved there.
 */
#include "screens/settings/rate_us_controller.h"

#include "engine/assets/component_type.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "foundation/config/config.h"
#include "foundation/localization/localized_string.h"
#include "screens/settings/rate_us_dlg_view.h"
#include "services/analytics/analytics_controller.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/map_module.h"
#include "ui/generic_dialog.h"
#include "ui/ui_manager.h"

namespace ironwake {

REGISTER_COMPONENT(RateUsController);

namespace {

constexpr std::string_view kRefusedKey = "RateUsRefused";
constexpr std::string_view kRatedKey = "RateUsRated";
constexpr float kSecondsAfterWave = 1;
constexpr int kLowestHighRating = 4;

}  // namespace

bool RateUsController::CanShow() const {
    const bool hasAnswered = Prefs().GetInt(kRefusedKey) > 0 || Prefs().GetInt(kRatedKey) > 0;
    return _calculator->GetAiWaveIndex() >= _settings->RateUsWave() && !hasAnswered && !_wasShowed;
}

void RateUsController::TryShow(float delaySeconds) {
    if (!CanShow() || _isOpen) return;
    // Set before the wait, so a wave finished meanwhile doesn't schedule a second dialog.
    _isOpen = true;
    if (delaySeconds <= 0) return Show();
    CallAfter(delaySeconds, [this] { Show(); });
}

void RateUsController::OnEnable() {
    WhileEnabled(_mapModule->OnWaveComplited, [this] { TryShow(kSecondsAfterWave); });
}

// The ship may have sunk during the delay.
void RateUsController::Show() {
    // Hide also clears _isOpen, so a later wave can try again.
    if (!CanShow()) return Hide();

    _rateDialog = _uiManager->Show<RateUsDlgView>(GuiScreenType::Dialog);
    _answers.push_back(Listen(_rateDialog->onOkPressed, &RateUsController::OnOkPressed));
    _answers.push_back(Listen(_rateDialog->onCancelPressed, &RateUsController::OnCancelPressed));
    _answers.push_back(Listen(_rateDialog->onDontAskAgain, &RateUsController::OnDontAsk));
    _wasShowed = true;
}

void RateUsController::Hide() {
    _answers.clear();
    if (const Ref<RateUsDlgView> dialog = std::exchange(_rateDialog, nullptr)) _uiManager->Hide(dialog->Object());
    _isOpen = false;
}

void RateUsController::OnOkPressed() {
    Prefs().SetInt(kRatedKey, 1);
    // Read before Hide, which clears _rateDialog. A rating of 4 counts as high, 3 as low.
    const bool isHigh = _rateDialog->Rating >= kLowestHighRating;
    _analytics->NewDesignEvent(isHigh ? "UI_RATE_GAME_HIGH" : "UI_RATE_GAME_LOW");
    // Only a high rating opens the link, and an empty link is skipped; the thanks follow in either
    // case.
    if (isHigh && !_config->PlayMarketLink.empty()) Global<Device>().OpenUrl(_config->PlayMarketLink);
    Hide();

    using LocalizedString::GetValue;
    _uiManager->Show<GenericDialog>(GuiScreenType::Dialog)
        ->Reset()
        .AddCaption(GetValue("RateAppAfter/ThankYou"))
        .AddDescription(GetValue("RateAppAfter/ThankYouLong"))
        .AddSecondButton(GetValue("Ok"), [] {});
}

void RateUsController::OnCancelPressed() {
    // No key is written here: unlike the other answers, this one is held back only by _wasShowed.
    _analytics->NewDesignEvent("UI_RATE_GAME_LATER");
    Hide();
}

void RateUsController::OnDontAsk() {
    Prefs().SetInt(kRefusedKey, 1);
    _analytics->NewDesignEvent("UI_RATE_GAME_REFUSE");
    Hide();
}

}  // namespace ironwake
