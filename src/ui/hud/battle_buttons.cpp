/*
 * Handles three battle buttons: one starts an ability on the local player's ship and then cools
 * down, one asks the ship camera to change its mode, and one steps the global time scale. The
 * components that look up their own button do so in Wake, because OnEnable subscribes to its
 * click.
 */
#include "ui/hud/battle_buttons.h"

#include "base/format.h"
#include "battle/player/abilities.h"
#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/time.h"
#include "presentation/camera/ship_camera.h"
#include "ui/tutorial/tutorial_lockers.h"

namespace ironwake {
namespace {

constexpr float kTimeScales[] = {0.5f, 1, 2, 4, 8};

// Picks the first step above the current scale: 1 gives 2, an in-between 3 gives 4, and 8 or more
// wraps round to 0.5.
float NextTimeScale(float current) {
    for (const float scale : kTimeScales) {
        if (current < scale) return scale;
    }
    return kTimeScales[0];
}

}  // namespace

REGISTER_COMPONENT(UseAbilityBtn);
REGISTER_COMPONENT(ChangeCameraModeBtn);
REGISTER_COMPONENT(ChangeTimescaleBtn);

void UseAbilityBtn::Wake() {
    _abilityBtn = GetComponent<Button>();
}

void UseAbilityBtn::OnEnable() {
    WhileEnabled(_abilityBtn->OnClick, &UseAbilityBtn::EnableSkill);
}

void UseAbilityBtn::Update() {
    if (_restTime <= 0) _abilityBtn->Interactable = true;
    // With a cooldown of 10 seconds and 4 of them left, the shade fills 0.4 of its image.
    _cooldownShade->SetFillAmount(_restTime / _cooldownTime);
    _restTime -= Time::Delta();
}

void UseAbilityBtn::EnableSkill() {
    const Ref<ShipController> ship = ShipController::LocalPlayerShip;
    // Leaves before the cooldown is set, so a press without a ship costs the player nothing.
    if (!ship) return;

    if (SkillId == "ShipHealAbility") TimedAbility::Restart<ShipHealAbility>(ship->Object());
    if (SkillId == "WeaponSpeedBoostAbility") TimedAbility::Restart<WeaponSpeedBoostAbility>(ship->Object());
    _abilityBtn->Interactable = false;
    _restTime = _cooldownTime;
}

void ChangeCameraModeBtn::OnEnable() {
    WhileEnabled(*_autoaimBtn, &ChangeCameraModeBtn::ChangeMode);
}

void ChangeCameraModeBtn::ChangeMode() {
    if (const Ref<ShipCamera> camera = ShipCamera::Instance()) camera->ToGlobalModeBtnOnPress();
}

void ChangeTimescaleBtn::Wake() {
    _button = GetComponent<Button>();
    // The label has to sit on the button's first child object.
    _buttonText = Object().Child(0)->GetComponent<Label>();
}

void ChangeTimescaleBtn::OnEnable() {
    WhileEnabled(_button->OnClick, &ChangeTimescaleBtn::ChangeTimeScale);
}

void ChangeTimescaleBtn::ChangeTimeScale() {
    const float scale = NextTimeScale(Time::Scale());
    Time::SetScale(scale);
    _buttonText->SetText(Format("Time\n{0}", scale));
}

}  // namespace ironwake
