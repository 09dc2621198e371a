#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class ILocalization;
class Image;
class Label;
class WeaponController;

// The gunner's reticle. Its colour tells what is under the aim, its arc what is left in the light gun's clip, and
// two counters how many rounds the light and the heavy gun have.
class AimUIController final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("centerReloading", self._centerReloading);
        field("aimCenterPoint", self._aimCenterPoint);
        field("aimCenter", self._aimCenter);
        field("aimRadius", self._aimRadius);
        field("aimIndicator", self._aimIndicator);
        field("primaryAmmoIcon", self.PrimaryAmmoIcon);
        field("primaryAmmoCounter", self.PrimaryAmmoCounter);
        field("heavyAmmoIcon", self.HeavyAmmoIcon);
        field("heavyAmmoCounter", self.HeavyAmmoCounter);
        field("defaultColor", self.DefaultColor);
        field("enemyColor", self.EnemyColor);
        field("alliesColor", self.AlliesColor);
    }

private:
    void Wake() override;
    void Start() override { StartRoutine(ConnectToCamera()); }
    void Update() override;

    Routine ConnectToCamera();
    void SetReloadingString();
    void OnAimingObjectChange(Ref<SceneObject> aimed) { AimingObjectTf = aimed; }

    Color AimColor() const;
    void SetAimColor(Color color);
    void ShowClip(const WeaponController& light);
    void ShowAmmo(const WeaponController* weapon, SceneObject& icon, Label& counter) const;

    Ref<Image> _centerReloading;
    Ref<Image> _aimCenterPoint;
    Ref<Image> _aimCenter;
    Ref<Image> _aimRadius;
    Ref<Image> _aimIndicator;
    Ref<SceneObject> PrimaryAmmoIcon;
    Ref<Label> PrimaryAmmoCounter;
    Ref<SceneObject> HeavyAmmoIcon;
    Ref<Label> HeavyAmmoCounter;
    Color DefaultColor;
    Color EnemyColor;
    Color AlliesColor;

    Injected<ILocalization> _localization;
    Ref<SceneObject> AimingObjectTf;
    bool _isInit = false;
    std::string _reloadingString;
    float _fillAmountVelocity = 0;
};

// Takes the reticle away in the top view, where the guns aim themselves.
class AimUIManager final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("aimContainer", self.AimContainer); }

private:
    void Update() override;

    Ref<SceneObject> AimContainer;
};

// Spins a reload mark.
class UiReloadingRotationAnim final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("rotationCurve", self._rotationCurve);
        field("animationTime", self._animationTime);
    }

private:
    void LateUpdate() override;

    // Degrees a frame, over a period of `_animationTime` seconds.
    Curve _rotationCurve;
    float _animationTime = 1;
    float _timer = 0;
};

}  // namespace ironwake
