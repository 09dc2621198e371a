/*
 * Keeps a tab's underline and events in step with its toggle. A change of the toggle recolours the
 * line and raises OnSelected or OnUnselect, which the shop uses to show and hide the tab's body.
 * SelectToggle also announces the choice through one event shared by all tabs.
 */
#include "screens/shop/tabbed/ui_premium_shop_tab.h"

#include "base/globals.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/localization/localized_text.h"

namespace ironwake {
namespace {

constexpr std::string_view kSubscriptionTab = "PremiumSub";

struct PremiumShopTabEvents {
    Event<std::string> OnSelected;
};

}  // namespace

REGISTER_COMPONENT(UiPremiumShopTab);

Event<std::string>& UiPremiumShopTab::OnPremiumShopTabSelected() {
    return Global<PremiumShopTabEvents>().OnSelected;
}

void UiPremiumShopTab::Wake() {
    WhileAlive(_toggle->OnValueChanged, &UiPremiumShopTab::OnToggle);
    SetColorLine(_unselectColor);
}

void UiPremiumShopTab::OnToggle(bool isOn) {
    if (isOn) {
        // Compares the name given to SetData, so the data must be set before the tab is selected
        // for the special colour to appear.
        SetColorLine(_data.Name == kSubscriptionTab ? _premiumColor : _selectColor);
        OnSelected.Raise();
    } else {
        SetColorLine(_unselectColor);
        OnUnselect.Raise();
    }
}

void UiPremiumShopTab::SetToggleGroup(Ref<ToggleGroup> group) {
    // Switched off first, so that the tab joins the group unselected whatever the template says.
    _toggle->SetOn(false);
    _toggle->SetGroup(group);
}

void UiPremiumShopTab::SetData(const PremiumShopTabVisualData& data) {
    _data = data;
    _text->SetText(data.Name);
    _icon->SetSprite(data.Icon);
    if (_localizeText) _localizeText->SetKey(data.Name);
}

void UiPremiumShopTab::SelectToggle(bool isSelect, bool fromInitalization) {
    // Only true with false turns the tab on; true with true leaves it off and announces nothing.
    const bool isOn = isSelect && !fromInitalization;
    _toggle->SetOn(isOn);
    if (isOn) OnPremiumShopTabSelected().Raise(TabType());
}

void UiPremiumShopTab::SetColorLine(Color color) {
    if (_lineImage) _lineImage->SetColor(color);
}

}  // namespace ironwake
