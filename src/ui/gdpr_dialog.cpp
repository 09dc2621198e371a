/*
 * Wires the consent dialog's buttons whenever it is enabled: two open the configured pages, and
 * the third passes the player's consent to the callback that Show stored.
 */
#include "ui/gdpr_dialog.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/platform/device.h"
#include "foundation/config/config.h"

namespace ironwake {

REGISTER_COMPONENT(GDPRDialog);

void GDPRDialog::OnEnable() {
    Link(*_privacyBtn, _config->PrivacyUrl);
    Link(*_termsBtn, _config->TermsUrl);
    WhileEnabled(_acceptBtn->OnClick, &GDPRDialog::Accept);
}

// A page that is not configured has no button.
void GDPRDialog::Link(Button& button, const std::string& url) {
    button.Object().SetActive(!url.empty());
    // The handler holds its own copy of the address, so a click does not depend on the reference.
    WhileEnabled(button.OnClick, [url] { Global<Device>().OpenUrl(url); });
}

void GDPRDialog::Accept() {
    if (_onAccept) _onAccept();
}

}  // namespace ironwake
