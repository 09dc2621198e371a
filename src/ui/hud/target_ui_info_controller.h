#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Damagable;
class HealthBar;
class ILocalization;
class Label;

// The name and the health of the enemy or the chest under the aim. An enemy is called after its object, so that
// "enemy_frigate" reads "ENEMY FRIGATE", and that is also the key of its translation.
class TargetUIInfoController final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("targetName", self._targetName);
        field("hpBar", self._hpBar);
    }

private:
    void Wake() override;
    void Update() override;

    void ShowEnemy(Ref<Damagable> enemy);
    void ShowChest();

    Ref<Label> _targetName;
    Ref<HealthBar> _hpBar;

    // The enemy whose name is on the label.
    Ref<Damagable> _named;
    Injected<ILocalization> _localization;
};

}  // namespace ironwake
