/*
 * Places and fades a ring on the water by changing its renderer's pose and tint.
 */
#include "presentation/effects/ships/water_ring.h"

#include "engine/render/renderer.h"

namespace ironwake {

WaterRing::WaterRing(Renderer& renderer)
    : _renderer(renderer), _enabledColor(renderer.OwnMaterial()->GetColor("_TintColor")) {
    // The full colour has been read by now, in the initializer list; blackening the material first
    // would lose it.
    renderer.OwnMaterial()->SetColor("_TintColor", kBlack);
}

void WaterRing::LayAround(const SceneObject& target) const {
    constexpr float kHeight = 0.1f;

    // The ring takes only the position, so it stays flat when the target heels.
    if (_renderer->Object().IsActiveSelf()) _renderer->Object().SetPose(WithY(target.Position(), kHeight), Quat());
}

void WaterRing::SetBrightness(float brightness) const {
    if (!_renderer->Object().IsActiveSelf()) return;
    _renderer->OwnMaterial()->SetColor("_TintColor", Lerp(kBlack, _enabledColor, brightness));
}

}  // namespace ironwake
