/*
 * Turns the fader's alpha into a blur on the canvas's camera. `Start` finds or adds the effect and
 * leaves it off; showing or hiding the background switches it, and each alpha sets its strength.
 * The object's root must carry a canvas with a world camera.
 */
#include "ui/library/pop_up_background_anim.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/render/cameras/blur_effect.h"
#include "engine/render/cameras/camera.h"

namespace ironwake {

REGISTER_COMPONENT(PopUpBackgroundAnim);

void PopUpBackgroundAnim::Start() {
    SceneObject& camera = Object().Root()->GetComponent<Canvas>()->WorldCamera->Object();
    _blur = camera.GetComponent<BlurEffect>();
    if (!_blur) _blur = camera.AddComponent<BlurEffect>();
    _blur->SetEnabled(false);
}

void PopUpBackgroundAnim::SetPopupBackgroundState(bool isShown) {
    CanvasGroupFader::SetPopupBackgroundState(isShown);
    if (_blur) _blur->SetEnabled(isShown);
}

void PopUpBackgroundAnim::SetCurrentAlpha(float alpha) {
    _currentValue = alpha;
    if (!_blur) return;

    const bool isStrong = alpha > 0.5f;
    // With the coefficient 4, alpha 0.5 gives size 4 in one pass, and alpha 1 gives size 4 in two.
    _blur->BlurSize = (isStrong ? 1 : 2) * alpha * _blurCoeff;
    _blur->BlurIterations = isStrong ? 2 : 1;
}

}  // namespace ironwake
