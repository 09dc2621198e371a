/*
 * Holds no login state of its own: the widget asks the injected login each time it draws itself or
 * is pressed.
 */
#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Button;
class GooglePlayLogin;
class LocalizeText;

// The button that connects the player's platform account, or disconnects it.
class SocialProfileWidget final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("profileBtn", self._profileBtn);
        field("profileBtnText", self._profileBtnText);
        field("status", self._status);
    }

private:
    void OnEnable() override;
    // Sets both texts from the present state, so it may run at any time, and it replaces a failure
    // message.
    void UpdateWidget();
    void OnButtonTapped();

    Ref<Button> _profileBtn;
    Ref<LocalizeText> _profileBtnText;
    Ref<LocalizeText> _status;

    Injected<GooglePlayLogin> _googleLogin;
};

}  // namespace ironwake
