/*
 * Turns presses on the stars into a rating, and the closing buttons into one of three events for a
 * listener to act on. Each enable starts again from no stars.
 */
#include "screens/settings/rate_us_dlg_view.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/drawing/sprite.h"
#include "engine/canvas/graphics/image.h"

namespace ironwake {

REGISTER_COMPONENT(RateUsDlgView);

void RateUsDlgView::OnStarPressed(int rating) {
    Rating = rating;
    _okButton->Interactable = rating > 0;
    // The hand stays until the last star is lit: with five stars, 4 keeps it and 5 hides it.
    _hand->SetActive(rating != std::ssize(_stars));
    for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->SetSprite(i < rating ? _starOn : _starOff);
}

void RateUsDlgView::OnEnable() {
    OnStarPressed(0);
    for (int i = 0; i < std::ssize(_stars); ++i) {
        // The index is captured by value, and star 0 stands for a rating of 1.
        WhileEnabled(_stars[i]->GetComponent<Button>()->OnClick, [this, i] { OnStarPressed(i + 1); });
    }
    WhileEnabled(_okButton->OnClick, [this] { onOkPressed.Raise(); });
    WhileEnabled(_cancelBtn->OnClick, &RateUsDlgView::OnCancelPressed);
}

void RateUsDlgView::OnCancelPressed() {
    (_doNotAskAgain->IsOn() ? onDontAskAgain : onCancelPressed).Raise();
}

}  // namespace ironwake
