/*
 * Fills a shop card from one offer and keeps its button in step with the player's means.
 * Initialize copies the offer, and the other methods read that copy. UpdateBuyBtn then chooses one
 * of three ways to pay, video, real money or currency, and runs again whenever a balance changes.
 * A press only raises OnBuyPressedAct with the offer; the purchase is made elsewhere, and its
 * success comes back through the shop module's event.
 */
#include "screens/shop/premium_shop_item_widget.h"

#include <cmath>

#include "base/log.h"
#include "engine/animation/animation.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/platform/store.h"
#include "foundation/core/collections/list_search.h"
#include "foundation/core/format/big_value_helper.h"
#include "foundation/localization/localized_string.h"
#include "foundation/localization/time_text.h"
#include "screens/shop/premium_pack_icons.h"
#include "server/link/shared_time.h"
#include "services/ads/ads_manager.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/definitions/invariant_numbers.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/premium_shop_ironwake_module.h"
#include "ui/widgets/button_behaviours.h"
#include "ui/widgets/currency_widgets.h"

namespace ironwake {

REGISTER_COMPONENT(PremiumShopItemWidget);

using LocalizedString::GetValue;

void PremiumShopItemWidget::OnEnable() {
    // Reads the offer at the press, so a card that was initialized again sends its current one.
    WhileEnabled(_buyBtn->OnClick, [this] { OnBuyPressedAct.Raise(_ironwakeDef); });
    WhileEnabled(_moneyModule->OnSoftChanged, &PremiumShopItemWidget::UpdateBuyBtn);
    WhileEnabled(_moneyModule->OnHardChanged, &PremiumShopItemWidget::UpdateBuyBtn);
    WhileEnabled(_shopModule->OnPurchaseSuccess, &PremiumShopItemWidget::OnPurchaseSuccess);
}

void PremiumShopItemWidget::Initialize(const PremiumShop_IronwakeDef* def) {
    if (!def) {
        Log::Error("IronwakeDef not defined");
        return Object().SetActive(false);
    }
    // Copied before the updates below, which all read the member; the caller's pointer is not
    // kept.
    _ironwakeDef = *def;
    Object().Name = def->Id;
    UpdateCaption();
    _itemIcon->SetSprite(_premiumPackIcons->GetSprite(def->IconId));
    _buyBtn->GetComponent<ButtonColorChanger>()->SetInteractableBackColor(def->ByAds ? _videoColor : _priceColor);
    UpdateBuyBtn();
    _hitLabelObject->SetActive(def->IsHit);
    UpdateSaleLabel();
}

void PremiumShopItemWidget::UpdateCaption() {
    const RewardDef* reward = FindBy(_defs->RewardDefs, &RewardDef::RewardId, _ironwakeDef.RewardId);
    // An offer without a reward is an error in the definitions, so it throws where a missing
    // sprite would only fall back.
    if (!reward) throw std::out_of_range("The shop offer '" + _ironwakeDef.Id + "' has no reward");

    // A discount of 20 gives 0.8, so a reward of 500 is captioned 400 without the sale.
    const float shareWithoutSale = static_cast<float>(100 - _ironwakeDef.Discount) / 100;
    if (reward->RewardType == RewardType::SoftByHard) {
        // For this type AdditionalInfo must parse as a 32-bit integer, the amount of hard currency
        // to convert, as there is no fallback.
        const BigInteger soft = _calculator->GetSoftByHard(TryParseInvariant<int32_t>(reward->AdditionalInfo).value());
        _caption->SetText(GetValue(reward->Caption, BigValueHelper::Format(soft)));
        _undersaleCaption->SetText(BigValueHelper::Format(soft.ToDouble() * shareWithoutSale, 0));
    } else {
        _caption->SetText(GetValue(reward->Caption, reward->ProductCount));
        const float count = shareWithoutSale * static_cast<float>(reward->ProductCount);
        // In the default rounding mode lrint takes halves to the even number: 5 at a discount of
        // 50 is 2.5 and shows "2".
        _undersaleCaption->SetText(std::to_string(std::lrint(count)));
    }
    _undersaleCaption->Object().SetActive(_ironwakeDef.Discount > 0);
}

void PremiumShopItemWidget::UpdateSaleLabel() {
    _saleLabelObject->SetActive(_ironwakeDef.Discount > 0);
    _saleLabel->SetText(Format("-{0}%", _ironwakeDef.Discount));
}

void PremiumShopItemWidget::UpdateBuyBtn() {
    _adsIcon->Object().SetActive(_ironwakeDef.ByAds && _shopModule->CanReceiveRewardByAds());
    _currencyIcon->Object().SetActive(!_ironwakeDef.ByAds && !_ironwakeDef.ByReal);
    // Video is tested before real money, so an offer flagged as both is given for a video.
    if (_ironwakeDef.ByAds) return OfferForVideo();
    if (_ironwakeDef.ByReal) return OfferForRealMoney();
    OfferForCurrency();
}

void PremiumShopItemWidget::OfferForVideo() {
    if (_shopModule->CanReceiveRewardByAds()) {
        // The reward being due is not enough: the button also waits for the video service and a
        // loaded ad.
        _buyBtn->Interactable = _videoService->IsInitialized() && _adsManager->AdsReady();
        _cost->SetText(GetValue("Free"));
    } else {
        _buyBtn->Interactable = false;
        const TimeSpan cooldown{_shopModule->AdsRewardCooldown(_sharedTime->Now())};
        _cost->SetText(GetValue("TimeRefresh") + " " + GetFormattedTimeHH(cooldown));
    }
}

void PremiumShopItemWidget::OfferForRealMoney() {
    const std::optional<std::string> price = _store->PriceText(_ironwakeDef.SkuId);
    // The price is the store's own text, and without one the offer cannot be bought.
    _buyBtn->Interactable = price.has_value();
    _cost->SetText(price.value_or(GetValue("Shop/Unavailable")));
}

// The rules charge the hard price of an offer that has both, and refuse one that has neither.
void PremiumShopItemWidget::OfferForCurrency() {
    // With a hard price of 10 and a soft price of 500 this asks 10 hard. With neither, the price
    // is 0 and the button stays disabled.
    const bool isHard = _ironwakeDef.PriceHard > 0;
    const CurrencyType currency = isHard ? CurrencyType::Hard : CurrencyType::Soft;
    const int32_t price = isHard ? _ironwakeDef.PriceHard : _ironwakeDef.PriceSoft;
    _buyBtn->Interactable = price > 0 && _moneyModule->EnoughMoney(currency, price);
    _currencyIcon->SetSprite(CurrencySprite(currency));
    _cost->SetText(std::to_string(price));
}

void PremiumShopItemWidget::OnPurchaseSuccess(const PremiumShop_IronwakeDef& offer) {
    // The event tells of any offer's purchase, so each card picks out its own by id.
    if (offer.Id == _ironwakeDef.Id) _purchaseAnimation->Play();
}

}  // namespace ironwake
