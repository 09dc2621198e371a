#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace ironwake {

class Button;
class Image;
class Sprite;
class Toggle;

// Asks for one to five stars. It only reports the answer: `RateUsController` acts on it, and hides the dialog.
class RateUsDlgView final : public Component {
public:
    Event<> onOkPressed;
    Event<> onCancelPressed;
    Event<> onDontAskAgain;

    // 0 until a star is pressed.
    int Rating = 0;

    static void Fields(auto& self, auto&& field) {
        field("stars", self._stars);
        field("starOn", self._starOn);
        field("starOff", self._starOff);
        field("doNotAskAgain", self._doNotAskAgain);
        field("cancelBtn", self._cancelBtn);
        field("okButton", self._okButton);
        field("hand", self._hand);
    }

    void OnStarPressed(int rating);

private:
    void OnEnable() override;
    void OnCancelPressed();

    // From left to right, each with a button beside it.
    std::vector<Ref<Image>> _stars;
    std::shared_ptr<Sprite> _starOn;
    std::shared_ptr<Sprite> _starOff;
    Ref<Toggle> _doNotAskAgain;
    Ref<Button> _cancelBtn;
    Ref<Button> _okButton;
    Ref<SceneObject> _hand;
};

}  // namespace ironwake
