#pragma once

#include <string>

#include "engine/scene/component.h"

// The buttons that act on the battle itself.

namespace ironwake {

class Button;
class ButtonWithLocker;
class Image;
class Label;

// Starts one of the ship's abilities, and then rests for some seconds of play.
class UseAbilityBtn final : public Component {
public:
    // "ShipHealAbility" or "WeaponSpeedBoostAbility".
    std::string SkillId;

    static void Fields(auto& self, auto&& field) {
        field("skillId", self.SkillId);
        field("cooldownTime", self._cooldownTime);
        field("cooldownShade", self._cooldownShade);
    }

private:
    void Wake() override;
    void OnEnable() override;
    void Update() override;
    void EnableSkill();

    Ref<Button> _abilityBtn;
    // Its fill is the share of the rest that is still to come.
    Ref<Image> _cooldownShade;
    float _cooldownTime = 10;
    float _restTime = 0;
};

// Switches between the gunner's view and the view from above.
class ChangeCameraModeBtn final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("autoaimBtn", self._autoaimBtn); }

private:
    void OnEnable() override;
    void ChangeMode();

    Ref<ButtonWithLocker> _autoaimBtn;
};

// Steps the speed of time through 0.5, 1, 2, 4 and 8. It is for scenes without a `TimeScaleManager`, which sets the
// speed anew every frame.
class ChangeTimescaleBtn final : public Component {
private:
    void Wake() override;
    void OnEnable() override;
    void ChangeTimeScale();

    Ref<Button> _button;
    Ref<Label> _buttonText;
};

}  // namespace ironwake
