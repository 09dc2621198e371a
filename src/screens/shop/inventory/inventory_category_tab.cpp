/*
 * Captions a category and lets its tab be pressed only while the player owns something in it,
 * which is checked at each enable and after each purchase or scrapping. A press raises an event
 * and changes nothing here; the active look is set through SetActive.
 */
#include "screens/shop/inventory/inventory_category_tab.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/drawing/sprite.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/localization/localized_string.h"
#include "shared_logic/modules/inventory_module.h"

namespace ironwake {

REGISTER_COMPONENT(InventoryCategoryTab);

void InventoryCategoryTab::OnEnable() {
    _tabCaption->SetText(LocalizedString::GetValue(EnumName(_itemCategory)));
    UpdateTabInteractable();
    WhileEnabled(_tabButton->OnClick, [this] { OnTabPressed.Raise(_itemCategory); });
    WhileEnabled(_inventoryModule->OnItemPurchased, &InventoryCategoryTab::UpdateTabInteractable);
    WhileEnabled(_inventoryModule->OnItemScrapped, &InventoryCategoryTab::UpdateTabInteractable);
}

// Raises no event, so a listener of OnTabPressed can call it without starting a loop.
void InventoryCategoryTab::SetActive(bool isActive) {
    _isActive = isActive;
    _tabBack->SetSprite(isActive ? _activeTabSprite : _unactiveTabSprite);
}

void InventoryCategoryTab::UpdateTabInteractable() {
    // Scrapping the last item of the category closes the tab at once, and buying one opens it
    // again.
    _tabButton->Interactable = !_inventoryModule->GetOwnedItems(_itemCategory).empty();
}

}  // namespace ironwake
