#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "foundation/runtime/scene_object_pool.h"
#include "screens/shop/premium_shop_item_widget.h"

namespace ironwake {

class AudioSystem;

// The shop: a card for every offer, paid for with currency, a video or real money.
class ShopScreen final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("widgetTemplate", self._widgetTemplate);
        field("widgetsParent", self._widgetsParent);
    }

private:
    static constexpr int kPoolGrowth = 10;

    void Wake() override;
    void OnEnable() override;
    void RefillShopItemsList();
    void OnBuyPressed(const PremiumShop_IronwakeDef& def);
    void BuyForRealMoney(const PremiumShop_IronwakeDef& def);
    void BuyForVideo(const PremiumShop_IronwakeDef& def);

    // A video or the store may answer after the screen has gone, and the player is owed the offer all the same.
    static void InvokePurchaseProcess(const std::string& offerId);
    static void OnPurchaseSuccessful(const PremiumShop_IronwakeDef& offer);

    Ref<PremiumShopItemWidget> _widgetTemplate;
    Ref<SceneObject> _widgetsParent;
    Injected<Definitions> _defs;
    Injected<PremiumShop_IronwakeModule> _shopModule;
    Injected<AdsManager> _adsManager;
    Injected<IStoreService> _store;
    Injected<AudioSystem> _audioSystem;
    std::optional<SceneObjectPool<PremiumShopItemWidget>> _shopElementsPool;
};

}  // namespace ironwake
