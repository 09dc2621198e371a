#pragma once

#include "foundation/runtime/singleton_behaviour.h"

namespace ironwake {

class ShipController;

// Holds the enemy ship that wears the focus marker. Nothing in the game chooses one.
class FocusController final : public SingletonBehaviour<FocusController> {
public:
    static constexpr float FocusDot = 0.5f;
    static constexpr float MaxDistance = 400;
    static constexpr float MaxProj = 10;
    static constexpr float StickyFactor = 0.2f;

    Ref<ShipController> Owner;
    Ref<ShipController> FocusedShip;
    Ref<ShipController> MaxValueShip;
    bool FocusedShipReachable = false;
    bool FocusedShipVisible = false;
    float FocusedShipDistance = 0;

    void ResetFocus();

    // The head start that the focused ship has over its rivals.
    float GetStickyFactor(Ref<ShipController> ship) const { return ship == FocusedShip ? StickyFactor : 0; }

private:
    void Wake() override;
};

}  // namespace ironwake
