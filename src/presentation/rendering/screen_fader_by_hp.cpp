/*
 * Each frame sets the opacity of the Graphic on the same object from the local player's normalized
 * health, read through a curve.
 */
#include "presentation/rendering/screen_fader_by_hp.h"

#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/graphic.h"

namespace ironwake {
namespace {

constexpr double kLeastMaxHealth = 0.001;

}  // namespace

REGISTER_COMPONENT(ScreenFaderByHp);

void ScreenFaderByHp::Wake() {
    _fader = GetComponent<Graphic>();
}

void ScreenFaderByHp::Update() {
    const Ref<ShipController> ship = ShipController::LocalPlayerShip;
    // Until there is a ship with armour info and a usable maximum, the image keeps its last
    // opacity.
    if (!ship || !ship->ArmorInfo || ship->GetMaxHealth() < kLeastMaxHealth) return;

    _fader->SetAlpha(_fadeByHp.Evaluate(ship->GetNormalizedHealth()));
}

}  // namespace ironwake
