/*
 * Registers three components and gives two of them their behaviour: one passes its enabled state
 * on to another object, the other restarts a fade whenever it is enabled, up to the alpha its
 * image had on waking.
 */
#include "ui/widgets/small_widgets.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/image.h"

namespace ironwake {

REGISTER_COMPONENT(UIRaycastTarget);
REGISTER_COMPONENT(ActiveDependent);
REGISTER_COMPONENT(AlphaInterpolator);

void ActiveDependent::Follow(bool isEnabled) {
    // With _inverse set the comparison flips the state: enabled gives inactive.
    if (_target) _target->SetActive(isEnabled != _inverse);
}

void AlphaInterpolator::Wake() {
    _initialAlpha = _image->GetColor().A;
}

void AlphaInterpolator::OnEnable() {
    if (_canvasRenderer) _canvasRenderer->SetFade(0);
    _image->CrossFadeAlpha(_initialAlpha, _duration, false);
}

}  // namespace ironwake
