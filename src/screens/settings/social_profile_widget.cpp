/*
 * Mirrors the state of the platform login in a caption and a status line. A press only asks for a
 * login or a logout; the texts change when the login raises its events.
 */
#include "screens/settings/social_profile_widget.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "foundation/localization/localized_text.h"
#include "services/account/social_platform_login.h"

namespace ironwake {

REGISTER_COMPONENT(SocialProfileWidget);

void SocialProfileWidget::OnEnable() {
    WhileEnabled(_profileBtn->OnClick, &SocialProfileWidget::OnButtonTapped);
    WhileEnabled(_googleLogin->OnStateChanged, &SocialProfileWidget::UpdateWidget);
    // Only the status changes here. The button keeps its caption, and the message stays until the
    // next state change or enable.
    WhileEnabled(_googleLogin->OnLoginFailed, [this] { _status->SetKey("Settings/SocialLoginFailed"); });
    // Catches up with changes that came while the widget was disabled and not listening.
    UpdateWidget();
}

void SocialProfileWidget::UpdateWidget() {
    const bool isLoggedIn = _googleLogin->LoggedIn();
    _profileBtnText->SetKey(isLoggedIn ? "Settings/SocialLoginDisconnectButton" : "Settings/SocialLoginConnectButton");
    _status->SetKey(isLoggedIn ? "Settings/SocialLoginConnected" : "Settings/SocialLoginNotConnected");
}

// The login reports whatever comes of it.
void SocialProfileWidget::OnButtonTapped() {
    if (_googleLogin->LoggedIn()) {
        _googleLogin->Logout();
    } else {
        _googleLogin->Login();
    }
}

}  // namespace ironwake
