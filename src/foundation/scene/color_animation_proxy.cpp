/*
 * Carries an animated colour field to a target that is looked up on waking, the material of a
 * renderer or a canvas graphic. Without a target the per-frame methods do nothing.
 */
#include "foundation/scene/color_animation_proxy.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/render/renderer.h"

namespace ironwake {

REGISTER_COMPONENT(ColorAnimationProxy);
REGISTER_COMPONENT(UIColorAnimationProxy);

void ColorAnimationProxy::Wake() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!renderer) return;
    // A renderer has one material at most.
    if (_materialIdx != 0 || !renderer->SharedMaterial) {
        Log::Error("Material id is outside of range");
        return;
    }
    _material = renderer->OwnMaterial();
    // Applies the starting colour at once instead of leaving the material's own until the first
    // update.
    Update();
}

void ColorAnimationProxy::Update() {
    if (_material) _material->SetColor(_colorShaderId, _animatedColor);
}

void UIColorAnimationProxy::Wake() {
    _target = GetComponent<Graphic>();
}

void UIColorAnimationProxy::LateUpdate() {
    if (_target) _target->SetColor(_animatedColor);
}

}  // namespace ironwake
