#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class ILocalization;
class Label;
struct HitInfo;

// The damage that the player has dealt a second over the last ten: in all, by the flagship, and by the drones.
class PlayerDPSDisplay final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("displayText", self._displayText);
        field("infoText", self._infoText);
        field("updateDelay", self._updateDelay);
    }

    // For every hit that lands. It needs no display in the scene.
    static void RegisterDamage(const HitInfo& hitInfo, bool isLocalPlayerTarget);

private:
    void Wake() override;
    void LateUpdate() override;
    void SetLabel();
    void Display();

    Ref<Label> _displayText;
    Ref<Label> _infoText;
    float _updateDelay = 1;
    Injected<ILocalization> _localization;
    double _lastUpdateTime = 0;
};

}  // namespace ironwake
