/*
 * Drives the aiming reticle and the ammo counters of the battle HUD. A routine waits until the
 * player is ready and the ship camera exists, then takes the aimed object from the camera and
 * follows its changes; until then Update does nothing. From there on, each frame colours the
 * reticle by the aimed object and looks up the local ship's light and heavy weapons afresh. Two
 * small components beside it hide the reticle in the camera's global mode and turn a reload mark
 * along a curve.
 */
#include "ui/hud/aim_ui_controller.h"

#include "battle/flow/game_manager.h"
#include "battle/ships/ship_controller.h"
#include "battle/weapons/weapon.h"
#include "battle/weapons/weapon_controller.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/math/rotation.h"
#include "engine/scene/time.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_string.h"
#include "foundation/resources/layers_and_tags.h"
#include "presentation/camera/ship_camera.h"

namespace ironwake {
namespace {

constexpr float kClipSmoothingSeconds = 0.2f;

// Also false while there is no game manager, so that a routine can poll it from the start.
bool IsPlayerReady() {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->IsPlayerReady();
}

// Takes the first match in list order and passes over controllers without a weapon. The result is
// null when none fits, and it still belongs to the ship.
const WeaponController* FirstWeapon(const ShipController& ship, ItemCategory category) {
    for (const auto& controller : ship.Model.WeaponControllerList) {
        if (controller->Weapon && controller->Weapon->ItemCategory == category) return controller.get();
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(AimUIController);
REGISTER_COMPONENT(AimUIManager);
REGISTER_COMPONENT(UiReloadingRotationAnim);

void AimUIController::Wake() {
    SetReloadingString();
    _aimCenterPoint->Object().SetActive(false);
    _centerReloading->Object().SetActive(false);
    WhileAlive(_localization->OnChangeLocale, &AimUIController::SetReloadingString);
}

void AimUIController::SetReloadingString() {
    // Kept in a field because ShowAmmo may need it each frame; the locale event refreshes it.
    _reloadingString = LocalizedString::GetValue("Reloading");
}

Routine AimUIController::ConnectToCamera() {
    while (!IsPlayerReady() || !ShipCamera::Instance()) co_await NextFrame();

    ShipCamera& camera = *ShipCamera::Instance();
    WhileAlive(camera.OnCurrentAimingObjChange, &AimUIController::OnAimingObjectChange);
    // The event tells of changes alone, so what is already under the aim has to be read once here.
    AimingObjectTf = camera.AimedObject();
    _isInit = true;
}

void AimUIController::Update() {
    if (!_isInit) return;
    SetAimColor(AimColor());

    const Ref<ShipController> ship = ShipController::LocalPlayerShip;
    if (!ship) return;
    const WeaponController* light = FirstWeapon(*ship, ItemCategory::light);
    // ShowClip needs a weapon, while ShowAmmo accepts null and hides the icon and counter. Without
    // a light gun the arc stays as it was.
    if (light) ShowClip(*light);
    ShowAmmo(light, *PrimaryAmmoIcon, *PrimaryAmmoCounter);
    ShowAmmo(FirstWeapon(*ship, ItemCategory::heavy), *HeavyAmmoIcon, *HeavyAmmoCounter);
}

Color AimUIController::AimColor() const {
    if (!AimingObjectTf) return DefaultColor;
    // Whatever is aimed at without the Friendly tag gets the enemy colour.
    return AimingObjectTf->Tag == LayersAndTags::Names::Friendly ? AlliesColor : EnemyColor;
}

void AimUIController::SetAimColor(Color color) {
    for (const Ref<Image>& image : {_centerReloading, _aimCenterPoint, _aimCenter, _aimRadius}) image->SetColor(color);
}

void AimUIController::ShowClip(const WeaponController& light) {
    _aimCenterPoint->Object().SetActive(!light.IsRecharging);
    _centerReloading->Object().SetActive(light.IsRecharging);
    // The arc glides towards the new share of ammo. The velocity field carries its speed from one
    // frame to the next, so it must not be reset in between.
    _aimIndicator->SetFillAmount(SmoothDamp(_aimIndicator->FillAmount(), light.NormalizedAmmo(), _fillAmountVelocity,
                                            kClipSmoothingSeconds, Time::Delta()));
}

void AimUIController::ShowAmmo(const WeaponController* weapon, SceneObject& icon, Label& counter) const {
    icon.SetActive(weapon != nullptr);
    counter.Object().SetActive(weapon != nullptr);
    if (weapon) counter.SetText(weapon->IsRecharging ? _reloadingString : std::to_string(weapon->BulletsCount));
}

void AimUIManager::Update() {
    if (const Ref<ShipCamera> camera = ShipCamera::Instance()) AimContainer->SetActive(!camera->InGlobalMode);
}

void UiReloadingRotationAnim::LateUpdate() {
    Object().SetLocalRotation(Object().LocalRotation() * FromEuler(0, 0, _rotationCurve.Evaluate(_timer)));
    _timer += Time::Delta();
    if (_timer > _animationTime) _timer -= _animationTime;
    // With a period of 1, a timer of 1.2 goes on from 0.2 and keeps the rhythm. After a long
    // frame, 2.5 would become 1.5, which this holds to 1.
    _timer = Clamp(_timer, 0, _animationTime);
}

}  // namespace ironwake
