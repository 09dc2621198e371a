/*
 * Switches between the flagship and unit pages and holds the quantity that a press on an upgrade
 * buys. The quantity lives in a global value that upgrade rows watch, so choosing a quantity tab
 * redraws them without the dialog knowing about them.
 */
#include "screens/upgrades/temporary_upgrades_dialog.h"

#include "base/enum_names.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/controls/scroll_view.h"
#include "screens/upgrades/upgrade_windows.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/constants.h"

namespace ironwake {
namespace {

struct QuantityChoice {
    ReactValue<UpgradesForTimeType> Value{UpgradesForTimeType::Max};
};

}  // namespace

REGISTER_COMPONENT(TemporaryUpgradesDialog);

ReactValue<UpgradesForTimeType>& TemporaryUpgradesDialog::UpgradeCount() {
    return Global<QuantityChoice>().Value;
}

void TemporaryUpgradesDialog::OnEnable() {
    TabbedScreen::OnEnable();
    // Marks the tab of the remembered quantity, whose enum name doubles as the tab's id.
    ChangeUpgradesForTime(EnumName(UpgradeCount().Val()));
    for (const Ref<MenuTab>& tab : _upgradeForTimeTabs) {
        WhileEnabled(tab->OnTabPressed, &TemporaryUpgradesDialog::ChangeUpgradesForTime);
    }
}

void TemporaryUpgradesDialog::OpenPage(const std::string& screenId) {
    if (screenId == Constants::UpgradeCategories::Flagship) TurnPage(*_unitsWindow, *_shipWindow);
    if (screenId == Constants::UpgradeCategories::Units) TurnPage(*_shipWindow, *_unitsWindow);
}

void TemporaryUpgradesDialog::TurnPage(UpgradeWindow& from, UpgradeWindow& to) {
    from.Hide();
    to.Show();
    // The scroll view must follow the visible page, or it would go on scrolling the hidden one.
    _scrollRect->SetContent(&RectTransform::Of(to.Object()));
}

void TemporaryUpgradesDialog::ChangeUpgradesForTime(const std::string& newVal) {
    for (const Ref<MenuTab>& tab : _upgradeForTimeTabs) tab->SetActive(tab->TabId() == newVal);
    // An id that is no enum name falls back to X1.
    UpgradeCount().SetVal(ParseEnum<UpgradesForTimeType>(newVal).value_or(UpgradesForTimeType::X1));
}

}  // namespace ironwake
