/*
 * Draws currencies as an icon and formatted text, with one icon table serving both prices and
 * balances. The balance display reads the money module when it is enabled and again when its own
 * currency changes. A press leads to the shop if the currency is one that CanOpenShop accepts.
 */
#include "ui/widgets/currency_widgets.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/format/big_value_helper.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "shared_logic/modules/money_module.h"
#include "ui/ui_manager.h"

namespace ironwake {

REGISTER_COMPONENT(PriceTag);
REGISTER_COMPONENT(CurrencyDisplayWidget);

std::shared_ptr<Sprite> CurrencySprite(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Soft: return Sprite::Named("coin_soft");
        case CurrencyType::Hard: return Sprite::Named("coin_hard");
        case CurrencyType::Material: return Sprite::Named("icn_materials1");
        case CurrencyType::Technology: return Sprite::Named("icn_tech2");
        // A currency without a case above ends up here, so a new one needs its own.
        default: return Sprite::Named("sprite_missing");
    }
}

void PriceTag::Show(CurrencyType currency, const BigInteger& amount) {
    _icon->SetSprite(CurrencySprite(currency));
    _amount->SetText(_sign + BigValueHelper::Format(amount));
}

void CurrencyDisplayWidget::Wake() {
    if (_plusBtn) _plusBtn->SetActive(CanOpenShop());
    _currecyIcon->SetSprite(CurrencySprite(_currencyType));
}

void CurrencyDisplayWidget::OnEnable() {
    WhileEnabled(_moneyModule->OnCurrencyChanged, &CurrencyDisplayWidget::OnCurrencyChanged);
    // The button is optional; without it the display is a plain counter.
    if (const Ref<Button> button = GetComponent<Button>()) {
        WhileEnabled(button->OnClick, &CurrencyDisplayWidget::OpenShop);
    }
    // Changes made while the display was disabled were not heard, so the count is read afresh.
    UpdateCounter();
}

void CurrencyDisplayWidget::OnCurrencyChanged(CurrencyType currency, const BigInteger&) {
    if (currency == _currencyType) UpdateCounter();
}

void CurrencyDisplayWidget::UpdateCounter() {
    _countText->SetText(BigValueHelper::Format(_moneyModule->CurrencyCount(_currencyType)));
}

void CurrencyDisplayWidget::OpenShop() {
    // The click is subscribed for every currency, so the check belongs here: a press on Material
    // or Technology does nothing.
    if (!CanOpenShop()) return;
    _uiManager->Show("ShopScreen");
    AnalyticsLifetimeEventsHelper::ScreenTransitionButton("OpenPremiumShopScreen");
}

}  // namespace ironwake
