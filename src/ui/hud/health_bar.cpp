/*
 * Hands the hull and armour shares to their images and the text to the label, leaving the range to
 * the caller.
 */
#include "ui/hud/health_bar.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace ironwake {

REGISTER_COMPONENT(HealthBar);

void HealthBar::SetProgress(float hpAspect, float armorAspect) {
    _hpBar->SetFillAmount(hpAspect);
    _armorBar->SetFillAmount(armorAspect);
}

void HealthBar::SetLabel(std::string text) {
    _label->SetText(std::move(text));
}

}  // namespace ironwake
