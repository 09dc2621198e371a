#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Definitions;
class ShipsStoreModule;
class UpgradeFrame;
class UpgradeIcons;

// A page of the upgrades screen. It builds its frames when it is first shown.
class UpgradeWindow : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("frameTemplate", self._frameTemplate); }

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

protected:
    Ref<UpgradeFrame> AddFrame(const std::string& group);

private:
    Ref<UpgradeFrame> _frameTemplate;
};

// The flagship's one frame, with a picture of the ship that the player sails.
class ShipUpgradeWindow final : public UpgradeWindow {
private:
    void Wake() override;
    void OnEnable() override;

    Ref<UpgradeFrame> _frame;
    Injected<ShipsStoreModule> _shipsStoreModule;
};

// A frame for each kind of drone.
class UnitsUpgradeWindow final : public UpgradeWindow {
private:
    void Wake() override;

    Injected<Definitions> _defs;
    Injected<UpgradeIcons> _icons;
};

}  // namespace ironwake
