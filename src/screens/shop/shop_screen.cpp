/*
 * Fills the shop with cards from a pool and sends a press on a card down one of three paths.
 * Currency offers go straight to the shared logic as a purchase command; videos and real money
 * first wait for an answer, and their callbacks issue the command. The cards are laid out afresh
 * whenever the screen is enabled, and the sound of a purchase follows the module's success event
 * rather than the press.
 */
#include "screens/shop/shop_screen.h"

#include "engine/assets/component_type.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/store.h"
#include "presentation/audio/audio_system.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "services/analytics/analytics_prefs.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/premium_shop_ironwake_module.h"

namespace ironwake {

REGISTER_COMPONENT(ShopScreen);

namespace ShopCommand = SharedLogicCommand::PremiumShop_IronwakeModule;

void ShopScreen::Wake() {
    // The pool does not exist until this runs, and RefillShopItemsList dereferences it without a
    // check.
    _shopElementsPool.emplace(_widgetsParent, _widgetTemplate->Object(), kPoolGrowth);
}

void ShopScreen::OnEnable() {
    WhileEnabled(_shopModule->OnPurchaseSuccess, [this] { _audioSystem->PlaySound2D("Purchase"); });
    RefillShopItemsList();
}

void ShopScreen::RefillShopItemsList() {
    _shopElementsPool->ReleaseAll();
    // Taken by reference, because the card is handed the address of the entry and a loop copy
    // would be gone after its turn.
    for (const PremiumShop_IronwakeDef& offer : _defs->PremiumShop_IronwakeDefs) {
        const Ref<PremiumShopItemWidget> card = _shopElementsPool->GetFromPool();
        card->Initialize(&offer);
        // A reused card may sit anywhere among its siblings; moving each to the end in turn keeps
        // the order of the definitions.
        card->Object().SetAsLastSibling();
        card->OnBuyPressedAct.Add(Callback(&ShopScreen::OnBuyPressed));
    }
}

void ShopScreen::OnBuyPressed(const PremiumShop_IronwakeDef& def) {
    AnalyticsLifetimeEventsHelper::SendUiItemClickEvent("Shop item buy - " + def.Id);
    // Real money wins if an offer has both flags; an offer with neither is paid for in currency.
    if (def.ByReal) return BuyForRealMoney(def);
    if (def.ByAds) return BuyForVideo(def);
    ShopCommand::Purchase(def.Id);
}

void ShopScreen::BuyForRealMoney(const PremiumShop_IronwakeDef& def) {
    // The definition is captured by value, as the answer may come long after this call has
    // returned.
    _store->Purchase(def.SkuId, [screen = Ref(this), def](bool isBought) {
        if (!isBought) return;
        OnPurchaseSuccessful(def);
        // A hidden screen needs no refill here, since OnEnable does one when it comes back.
        if (screen && screen->IsActiveAndEnabled()) screen->RefillShopItemsList();
    });
}

void ShopScreen::BuyForVideo(const PremiumShop_IronwakeDef& def) {
    // The rules leave the day's limit to us, and cards redraw only when coins or gems change hands.
    if (!_shopModule->CanReceiveRewardByAds()) return RefillShopItemsList();
    _adsManager->ShowAd([offerId = def.Id] { InvokePurchaseProcess(offerId); }, nullptr, nullptr);
}

void ShopScreen::InvokePurchaseProcess(const std::string& offerId) {
    ShopCommand::SetAdsWatched();
    ShopCommand::Purchase(offerId);
}

void ShopScreen::OnPurchaseSuccessful(const PremiumShop_IronwakeDef& offer) {
    ShopCommand::Purchase(offer.SkuId);
    AnalyticsLifetimeEventsHelper::SendInAppPurchaseEvent(offer.Id, offer.Category,
                                                          Constants::AnalyticsSource::PremiumShop);
    using AnalyticsPrefs::kPremiumTotal;
    // Keeps a running total across purchases: 4.99 stored and an offer of 0.99 give 5.98.
    Prefs().SetFloat(kPremiumTotal, Prefs().GetFloat(kPremiumTotal) + offer.AnalyticsPriceUsd);
}

}  // namespace ironwake
