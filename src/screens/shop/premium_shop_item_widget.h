#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "shared_logic/definitions/economy_defs.h"

namespace ironwake {

class AdsManager;
class Animation;
class Button;
class CalculatorModule;
class Definitions;
class Image;
class IRewardedVideoService;
class IStoreService;
class Label;
class MoneyModule;
class PremiumPackIcons;
class PremiumShop_IronwakeModule;
class SharedTime;

// The card of one offer in the shop: what it grants, and a button that says what it takes.
class PremiumShopItemWidget final : public Component {
public:
    // Loses its subscribers whenever the card is disabled, since the card may come back with another offer.
    Event<PremiumShop_IronwakeDef> OnBuyPressedAct;

    static void Fields(auto& self, auto&& field) {
        field("caption", self._caption);
        field("undersaleCaption", self._undersaleCaption);
        field("itemIcon", self._itemIcon);
        field("hitLabelObject", self._hitLabelObject);
        field("saleLabelObject", self._saleLabelObject);
        field("saleLabel", self._saleLabel);
        field("buyBtn", self._buyBtn);
        field("cost", self._cost);
        field("adsIcon", self._adsIcon);
        field("currencyIcon", self._currencyIcon);
        field("purchaseAnimation", self._purchaseAnimation);
        field("priceColor", self._priceColor);
        field("videoColor", self._videoColor);
    }

    // Without an offer, the card logs an error and hides.
    void Initialize(const PremiumShop_IronwakeDef* def);

private:
    void OnEnable() override;
    void OnDisable() override { OnBuyPressedAct.Clear(); }
    void UpdateCaption();
    void UpdateSaleLabel();
    void UpdateBuyBtn();
    void OfferForVideo();
    void OfferForRealMoney();
    void OfferForCurrency();
    void OnPurchaseSuccess(const PremiumShop_IronwakeDef& offer);

    Ref<Label> _caption;
    // What the price would buy without the sale.
    Ref<Label> _undersaleCaption;
    Ref<Image> _itemIcon;
    Ref<SceneObject> _hitLabelObject;
    Ref<SceneObject> _saleLabelObject;
    Ref<Label> _saleLabel;
    Ref<Button> _buyBtn;
    Ref<Label> _cost;
    Ref<Image> _adsIcon;
    Ref<Image> _currencyIcon;
    Ref<Animation> _purchaseAnimation;
    // Of the button.
    Color _priceColor = kWhite;
    Color _videoColor = kWhite;
    Injected<Definitions> _defs;
    Injected<PremiumShop_IronwakeModule> _shopModule;
    Injected<MoneyModule> _moneyModule;
    Injected<CalculatorModule> _calculator;
    Injected<PremiumPackIcons> _premiumPackIcons;
    Injected<SharedTime> _sharedTime;
    Injected<AdsManager> _adsManager;
    Injected<IRewardedVideoService> _videoService;
    Injected<IStoreService> _store;
    PremiumShop_IronwakeDef _ironwakeDef;
};

}  // namespace ironwake
