#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "serialization/layouts/upgrade_states.h"

namespace ironwake {

class Definitions;
class TemporaryUpgradesModule;

// The drone upgrades of this generation, grouped by kind of drone: the form in which the calculator wants them.
class PlayerUnitsState final : public Component {
public:
    // The kind of drone, and the parameter that was raised.
    Event<std::string, std::string> OnUnitParammeterChanged;

    // Raised inside the command that ends a generation: its handlers must send none.
    Event<> OnStateResetted;

    std::vector<UnitState> UnitStates;

    // False for an upgrade that is unknown, was never bought or is not for drones.
    bool SetFeatureLevel(const UpgradeState& state);
    bool SetFeatureLevel(const std::string& upgradeId);

private:
    void Wake() override { Build(); }
    void OnEnable() override;

    void Build();
    void OnUpgraded(const std::string& upgradeId);
    void OnUpgradesResetted();

    Injected<TemporaryUpgradesModule> _upgradesModule;
    Injected<Definitions> _definitions;
};

}  // namespace ironwake
