/*
 * Shows a returning player two rewards, plain and with ads, and hands the choice to callbacks
 * given through Initialize. Texts are drawn once per enabling, while the ads button is refreshed
 * on each Update. Disabling clears both callbacks, so Initialize is needed again for every
 * showing.
 */
#include "screens/rewards/welcome_back_dialog.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/format/big_value_helper.h"
#include "foundation/localization/localized_string.h"
#include "services/ads/ads_manager.h"
#include "shared_logic/host/time_provider.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/player_module.h"

namespace ironwake {

REGISTER_COMPONENT(WelcomeBackDialog);

void WelcomeBackDialog::Initialize(std::function<void()> onLater, std::function<void()> onWatch) {
    _onLater = std::move(onLater);
    _onWatch = std::move(onWatch);
}

// Each runs a copy: the action closes the dialog, which clears the stored one.
void WelcomeBackDialog::OnLaterPressed() {
    // A press with no action set does nothing.
    if (const auto action = _onLater) action();
}

void WelcomeBackDialog::OnWatchPressed() {
    if (const auto action = _onWatch) action();
}

void WelcomeBackDialog::OnEnable() {
    WhileEnabled(_laterBtn->OnClick, &WelcomeBackDialog::OnLaterPressed);
    WhileEnabled(_watchAdsBtn->OnClick, &WelcomeBackDialog::OnWatchPressed);
    DrawTexts();
}

void WelcomeBackDialog::Update() {
    // Readiness can change while the dialog is open, so it is asked again each time.
    _watchAdsBtn->Interactable = _adsManager->AdsReady();
}

void WelcomeBackDialog::DrawTexts() {
    using LocalizedString::GetValue;
    // One moment serves both rewards and the time away, so the three agree.
    const DateTime now = _sharedTime->Now();
    const std::string plainReward = BigValueHelper::Format(_calculator->GetWelcomeBackBonus(now));
    const std::string adsReward = BigValueHelper::Format(_calculator->GetWelcomeBackWithAdsBonus(now));
    // Seconds are cut down to whole minutes, then split below: 7500 seconds give 125, shown as 2
    // hours and 5 minutes.
    const auto minutesAway = static_cast<int64_t>(_playerModule->SecondsFromExit(now) / 60);

    _constRewardCaption->SetText(GetValue("WelcomeBack/SoftRewardCaption", plainReward));
    _adsRewardCaption->SetText(GetValue("WelcomeBack/AdsRewardCaption", adsReward));
    _constRewardDetails->SetText(GetValue("WelcomeBack/AwayFor", minutesAway / 60, minutesAway % 60));
}

}  // namespace ironwake
