#pragma once

#include <string>
#include <vector>

#include "foundation/core/di/injected.h"
#include "screens/shop/tabbed/ui_premium_shop_item.h"
#include "screens/shop/tabbed/ui_premium_shop_tab.h"
#include "shared_logic/definitions/def_table.h"

namespace ironwake {

class IStoreService;
class SpritesDatabase;

// A shop of real-money products, grouped into tabs. The game has no such products and shows `ShopScreen` instead.
// To use this one, extend Ui/TabbedShop/Shop and list the products in `shopDefs`.
class UiPremiumShop : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("tabsContainer", self._tabsContainer);
        field("tabsBodyContainer", self._tabsBodyContainer);
        field("tabTemplate", self._tabTemplate);
        field("tabBodyTemplate", self._tabBodyTemplate);
        field("tabGroup", self._tabGroup);
        field("shopDefs", self._shopDefs);
    }

    // Makes all tabs anew, in the order of their first products, and chooses the first.
    virtual void Load();
    virtual void SelectTab(const std::string& tab, bool fromInitialisation);

protected:
    void Start() override { Load(); }
    virtual Ref<UiPremiumShopTab> CreateTab(const PremiumShopTabVisualData& tabData,
                                            const std::vector<PremiumShopItemVisualData>& items);
    virtual void TabSelected(const std::string& /*tab*/) {}
    virtual void OnBuyItem(const PremiumShopItemVisualData& item);
    virtual PremiumShopTabVisualData GetTabVisualData(const PremiumShopItemDef& def);
    virtual PremiumShopItemVisualData GetTabItemVisualData(const PremiumShopItemDef& def);

private:
    void Clean();

    Ref<SceneObject> _tabsContainer;
    Ref<SceneObject> _tabsBodyContainer;
    Ref<UiPremiumShopTab> _tabTemplate;
    Ref<UiPremiumShopTabBody> _tabBodyTemplate;
    Ref<ToggleGroup> _tabGroup;
    std::vector<PremiumShopItemDef> _shopDefs;
    Injected<SpritesDatabase> _spritesDatabase;
    Injected<IStoreService> _store;
};

// Products with which to try the tabbed shop out.
struct PremiumShopTestDefinitions {
    std::vector<PremiumShopItemDef> PremiumShopDefs;
    DefTable<PremiumShopItemDef> PremiumShopDefDict;

    static void Fields(auto& self, auto&& field) { field("PremiumShopDefs", self.PremiumShopDefs); }

    void OnAfterDeserialize() { PremiumShopDefDict = PremiumShopDefs; }
};

// Keeps such products in a scene.
class PremiumShopDefinitionsContainer final : public Component {
public:
    PremiumShopTestDefinitions SharedLogicDefs;

    static void Fields(auto& self, auto&& field) { field("sharedLogicDefs", self.SharedLogicDefs); }

private:
    void Wake() override { SharedLogicDefs.OnAfterDeserialize(); }
};

}  // namespace ironwake
