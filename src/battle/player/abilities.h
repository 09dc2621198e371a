#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class IBattleEffects;
class ILastingEffect;
class ShipController;
class WeaponController;

// A boon that sits on the player's ship for some seconds and then removes itself. A ship has at most one of a kind.
class TimedAbility : public Component {
public:
    float ActiveTime = 5;

    // Counts up: the seconds that have passed.
    float Timeleft = 0;

    // For the ability button: ends a running ability of this kind, and starts a new one.
    template <class Ability>
    static void Restart(SceneObject& ship) {
        if (const Ref<Ability> running = ship.GetComponent<Ability>()) running->DestroyComponentImmediate();
        ship.AddComponent<Ability>();
    }

    // For a chest: lengthens a running ability, or starts one.
    template <class Ability>
    static void Extend(SceneObject& ship, float seconds) {
        if (const Ref<Ability> running = ship.GetComponent<Ability>()) {
            running->ActiveTime += seconds;
        } else {
            ship.AddComponent<Ability>()->ActiveTime = seconds;
        }
    }

private:
    void Update() final;

    // Every frame, the last included.
    virtual void Work() {}
    virtual void RunOut() {}
};

// A shield under which the hull mends by a tenth a second.
class ShipHealAbility final : public TimedAbility {
private:
    void OnEnable() override;
    void OnDisable() override;
    void Work() override;
    void RunOut() override;

    Routine Appear();

    Ref<ShipController> _shipController;
    Ref<ILastingEffect> _AppliedEffect;
    Injected<IBattleEffects> _battleEffects;
};

// Every gun reloads at once, and then fires three times as fast.
class WeaponSpeedBoostAbility final : public TimedAbility {
private:
    struct WeaponBoostInfo {
        std::weak_ptr<WeaponController> Controller;
        float StartCooldown = 0;
        float StartRechargeTime = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<WeaponBoostInfo> _affected;
};

}  // namespace ironwake
