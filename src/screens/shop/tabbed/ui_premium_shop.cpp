/*
 * Builds a tabbed shop from a flat list of products. Load groups the products by tab id, makes a
 * tab and a hidden body for each group, and then selects the first tab. Selecting a tab shows its
 * body, unselecting hides it, and a press on a product travels from the body to OnBuyItem, which
 * asks the store to charge for it.
 */
#include "screens/shop/tabbed/ui_premium_shop.h"

#include "base/log.h"
#include "base/ordered_map.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/platform/store.h"
#include "ui/library/sprites_database.h"

namespace ironwake {

REGISTER_COMPONENT(UiPremiumShop);
REGISTER_COMPONENT(PremiumShopDefinitionsContainer);

void UiPremiumShop::Load() {
    Clean();
    // Products in tabs Gems, Ships, Gems give two groups: Gems with the first and third product,
    // Ships with the second. The Gems tab then takes its icon from the third, the last of its
    // group.
    OrderedMap<std::string, std::vector<PremiumShopItemVisualData>> groups;
    for (const PremiumShopItemDef& def : _shopDefs) groups[def.TabId].push_back(GetTabItemVisualData(def));
    for (const auto& [tabId, items] : groups) CreateTab(GetTabVisualData(items.back().Def), items);
    // Comes after the loop, because the tab must exist and have its listeners before its body can
    // open. The argument is false since SelectToggle switches a toggle on only in that case.
    if (!_shopDefs.empty()) SelectTab(_shopDefs.front().TabId, false);
}

void UiPremiumShop::Clean() {
    for (const Ref<SceneObject>& container : {_tabsContainer, _tabsBodyContainer}) {
        // The old tabs must be gone at once: SelectTab searches this container by tab type and
        // would match them as well as the new ones.
        for (const Ref<SceneObject>& child : container->Children()) child->DestroyImmediate();
    }
}

PremiumShopTabVisualData UiPremiumShop::GetTabVisualData(const PremiumShopItemDef& def) {
    return {.Name = def.TabId, .Icon = _spritesDatabase->GetSprite(def.Icon), .TabType = def.TabId};
}

PremiumShopItemVisualData UiPremiumShop::GetTabItemVisualData(const PremiumShopItemDef& def) {
    // A product for which the store has no price text gets an empty price.
    return {.Name = def.Name,
            .Description = def.Description,
            .Price = _store->PriceText(def.SkuId).value_or(""),
            .Icon = _spritesDatabase->GetSprite(def.Icon),
            .Def = def};
}

Ref<UiPremiumShopTab> UiPremiumShop::CreateTab(const PremiumShopTabVisualData& tabData,
                                               const std::vector<PremiumShopItemVisualData>& items) {
    const Ref<UiPremiumShopTab> tab = Instantiate(_tabTemplate, _tabsContainer);
    const Ref<UiPremiumShopTabBody> body = Instantiate(_tabBodyTemplate, _tabsBodyContainer);
    tab->Object().Name = tabData.TabType + "Tab";
    tab->SetToggleGroup(_tabGroup);

    body->Object().SetActive(false);
    body->AddItems(true, items);
    body->OnBuy.Add(Callback(&UiPremiumShop::OnBuyItem));

    // The body and name are captured by value, since tabData is a temporary of the caller.
    tab->OnSelected.Add(Callback([this, body, name = tabData.Name] {
        body->Object().SetActive(true);
        TabSelected(name);
    }));
    tab->OnUnselect.Add([body] { body->Object().SetActive(false); });
    tab->SetData(tabData);
    return tab;
}

void UiPremiumShop::SelectTab(const std::string& tab, bool fromInitialisation) {
    for (const Ref<SceneObject>& child : _tabsContainer->Children()) {
        const Ref<UiPremiumShopTab> candidate = child->GetComponent<UiPremiumShopTab>();
        if (candidate && candidate->TabType() == tab) candidate->SelectToggle(true, fromInitialisation);
    }
}

// What a product delivers is for a derived shop to grant.
void UiPremiumShop::OnBuyItem(const PremiumShopItemVisualData& item) {
    Log::Info("Buy item {}", item.Name);
    _store->Purchase(item.Def.SkuId, [](bool) {});
}

}  // namespace ironwake
