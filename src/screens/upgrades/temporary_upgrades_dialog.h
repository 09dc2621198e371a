#pragma once

#include <string>
#include <vector>

#include "foundation/core/collections/react_value.h"
#include "ui/widgets/tabbed_screen.h"

namespace ironwake {

class ScrollView;
class ShipUpgradeWindow;
class UnitsUpgradeWindow;
class UpgradeWindow;
enum class UpgradesForTimeType;

// Where the player turns coins into strength for this generation: a page for the flagship and one for the drones.
class TemporaryUpgradesDialog final : public TabbedScreen {
public:
    static void Fields(auto& self, auto&& field) {
        TabbedScreen::Fields(self, field);
        field("shipWindow", self._shipWindow);
        field("unitsWindow", self._unitsWindow);
        field("scrollRect", self._scrollRect);
        field("upgradeForTimeTabs", self._upgradeForTimeTabs);
    }

    // How many levels a press buys. The choice lasts until the game is closed.
    static ReactValue<UpgradesForTimeType>& UpgradeCount();

    // Takes the id of a quantity tab.
    void ChangeUpgradesForTime(const std::string& newVal);

private:
    void OnEnable() override;
    void OpenPage(const std::string& screenId) override;
    void TurnPage(UpgradeWindow& from, UpgradeWindow& to);

    Ref<ShipUpgradeWindow> _shipWindow;
    Ref<UnitsUpgradeWindow> _unitsWindow;
    Ref<ScrollView> _scrollRect;
    std::vector<Ref<MenuTab>> _upgradeForTimeTabs;
};

}  // namespace ironwake
