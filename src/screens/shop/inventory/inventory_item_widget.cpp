/*
 * Presents one owned item as a card, for the slot number given to Initialize. The card keeps the
 * item's unique id and looks the item up again when it needs it, because the inventory can change
 * in the meantime. Names, level and figures are written once; the equip and scrap buttons and the
 * highlight follow slot updates, and the upgrade button follows the hard currency. The buttons
 * send shared logic commands, and it is the dialog that replaces the cards afterwards.
 */
#include "screens/shop/inventory/inventory_item_widget.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/format/big_value_helper.h"
#include "foundation/localization/localized_string.h"
#include "screens/shop/inventory/inventory_looks.h"
#include "screens/shop/inventory/item_figures.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "services/challenges_controller.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/ship_module.h"
#include "ui/generic_dialog.h"
#include "ui/ui_manager.h"

namespace ironwake {

REGISTER_COMPONENT(InventoryItemWidget);

using LocalizedString::GetValue;

void InventoryItemWidget::Wake() {
    // The profit is the same for each item, so it can be set before the card knows which item it
    // shows.
    _scrapCost->SetText("+" + std::to_string(_settings->InventoryScrapProfit()));
}

void InventoryItemWidget::OnEnable() {
    // The card doesn't open its own buttons. The dialog does, after closing those of the other
    // cards.
    WhileEnabled(_widgetBtn->OnClick, [this] { OnWidgetPressed.Raise(this); });
    WhileEnabled(_scrapBtn->OnClick, &InventoryItemWidget::OnScrapPressed);
    WhileEnabled(_upgradeBtn->OnClick, &InventoryItemWidget::OnUpgradePressed);
    WhileEnabled(_equipBtn->OnClick, &InventoryItemWidget::OnEquipPressed);
    WhileEnabled(_shipModule->OnSlotUpdated, &InventoryItemWidget::OnSlotUpdated);
    WhileEnabled(_moneyModule->OnHardChanged, &InventoryItemWidget::UpdateUpgradeButton);
    // On a first enable before Initialize there is no id yet, and the call returns without
    // drawing. Initialize makes it again.
    OnSlotUpdated();
}

// Null before Initialize. It gives the inventory's own object and not a copy, which
// UpdateHighlighter needs, as it compares addresses.
const InventoryItem* InventoryItemWidget::Item() const {
    return _uniqueId ? _inventoryModule->GetItemByUniqueId(*_uniqueId) : nullptr;
}

std::string InventoryItemWidget::ItemName(const InventoryItem& item) const {
    return GetValue(_defs->InventoryItemDefs.At(item.Id).Caption);
}

void InventoryItemWidget::Initialize(const InventoryItem& item, int32_t slotIndex) {
    // The id and the slot number have to be set before OnSlotUpdated and UpdateUpgradeButton,
    // which find the item and the slot through them.
    _uniqueId = item.UniqueId;
    _slotIndex = slotIndex;

    _title->SetText(ItemName(item));
    _description->SetText(GetValue(_defs->InventoryItemDefs.At(item.Id).Description));
    // Levels are stored from 0 and shown from 1, so a stored level of 0 reads as 1.
    _level->SetText(GetValue("Inventory/Level", item.Level + 1));
    _rarity->SetText(GetValue("Rarity" + std::to_string(item.Rarity)));
    _itemIcon->SetSprite(_slotIcons->GetIcon(item.ItemCategory));
    _itemPicture->SetSprite(_slotIcons->GetPicture(item));
    OnSlotUpdated();
    UpdateUpgradeButton();
    UpdatePowerIndicator(item);
    UpdateRarityDecor(item.Rarity);
    DescribeMainParammeteres(item);
}

void InventoryItemWidget::OnSlotUpdated() {
    const InventoryItem* item = Item();
    if (!item) return;

    UpdateEquipButton(*item);
    UpdateHighlighter(*item);
    // This goes for an item fitted in whichever slot, not just the one this card was made for.
    _scrapBtn->Interactable = !_shipModule->IsEquipped(item);
    _newLabel->SetActive(!item->WasEquipped);
}

// A purchase can leave a locked slot chosen. The rules would accept an item for it, and mount it nowhere.
void InventoryItemWidget::UpdateEquipButton(const InventoryItem& item) {
    // IsEquipped is given no slot, so an item fitted in another slot counts as equipped, and can't
    // be moved here directly from its card.
    const bool isEquipped = _shipModule->IsEquipped(&item);
    _equipBtn->Interactable = !isEquipped && !_shipModule->IsLocked(item.ItemCategory, _slotIndex);
    _equipBtnText->SetText(GetValue(isEquipped ? "Inventory/EquippedBtn" : "Inventory/EquipBtn"));
}

void InventoryItemWidget::UpdateHighlighter(const InventoryItem& item) {
    // There may be no such slot, so the pointer is tested before it is followed.
    const ShipSlot* slot = _shipModule->GetSlot(item.ItemCategory, _slotIndex);
    // Compares addresses, so two items of the same kind are told apart. The argument must
    // therefore be the inventory's own object; a copy would not match.
    const bool isInThisSlot = slot && _inventoryModule->GetItemInSlot(*slot) == &item;
    _highlither->Object().SetActive(_shipModule->IsEquipped(&item));
    // With slot 1 chosen, an item fitted in slot 0 is highlighted in the `_highlighterEquipped`
    // colour, and the one in slot 1 in the `_highlighterThisSlot` colour.
    _highlither->SetColor(isInThisSlot ? _highlighterThisSlot : _highlighterEquipped);
}

void InventoryItemWidget::UpdateUpgradeButton() {
    const int32_t cost = _inventoryModule->GetUpgradeCost(Item());
    // A negative cost means that there is no further level, while 0 would still be a price. At a
    // cost of 50, the button is off with 49 in hard currency and on with 50.
    const bool hasNextLevel = cost >= 0;
    _upgradeBtn->Interactable = hasNextLevel && _moneyModule->Hard() >= cost;
    _upgradeBtnCurrencyIcon->Object().SetActive(hasNextLevel);
    _upgradeCost->SetText(hasNextLevel ? std::to_string(cost) : GetValue("Inventory/MaxLevel"));
}

void InventoryItemWidget::UpdatePowerIndicator(const InventoryItem& item) {
    const bool isArmor = item.ItemCategory == ItemCategory::armor;
    // The figure comes from the same function for both kinds; only the caption around it differs.
    _power->SetText(GetValue(isArmor ? "Inventory/Power" : "Inventory/Dps", FormatItemPower(*_calculator, item)));
}

void InventoryItemWidget::UpdateRarityDecor(int32_t rarity) {
    const Color color = _rarityColors->GetInfo(rarity).color;
    _title->SetColor(color);
    for (const Ref<Image>& decoration : _rarityDecorations) decoration->SetColor(color);
}

void InventoryItemWidget::DescribeMainParammeteres(const InventoryItem& item) {
    using BigValueHelper::Format;
    // The tags are opened here and closed in `describe`, after the whole text, so words that the
    // text puts after the value are emphasised too. The hash sign is added here, so ColorHex has
    // to come without one.
    const std::string emphasis = "<b><color=#" + _rarityColors->GetInfo(item.Rarity).ColorHex + ">";
    const auto describe = [&emphasis](const std::string& name, const std::string& value) {
        return GetValue("Inventory/ShortDescription/" + name, emphasis + value) + "</color></b>";
    };

    if (item.ItemCategory == ItemCategory::armor) {
        const ArmorInfo armor = _calculator->GetArmorInfo(item, true);
        _mainParams->SetText(describe("Health", Format(armor.Health, 1)) + "  " +
                             describe("Armor", Format(armor.Armor, 1)) + "  " +
                             describe("Regen", Format(armor.Regen, 1)));
    } else {
        // Clip size and reload time are read from the definition by the item's id, so they don't
        // depend on its level. The first figure goes through the calculator, which is given the
        // item itself.
        const WeaponStatsIronwake& weapon = _defs->WeaponStatsIronwakes.At(item.Id);
        _mainParams->SetText(describe("Dps", FormatItemPower(*_calculator, item)) + "  " +
                             describe("ClipSize", Format(BigInteger(weapon.ClipSize))) + "  " +
                             describe("ReloadTime", Format(static_cast<double>(weapon.RechargeTime), 1)));
    }
}

void InventoryItemWidget::OnEquipPressed() {
    if (!Item()) return;
    // Copied before the command, which may change the inventory behind the pointer, while the id
    // is still needed for the analytics afterwards.
    const InventoryItem item = *Item();
    SharedLogicCommand::InventoryModule::EquipItem(item, _slotIndex);
    AnalyticsLifetimeEventsHelper::SendUiItemClickEvent(item.Id + "Equip");
}

// The screen replaces its cards when the upgrade is announced, so this one need not redraw.
void InventoryItemWidget::OnUpgradePressed() {
    if (!Item()) return;
    const InventoryItem item = *Item();
    AnalyticsLifetimeEventsHelper::SendUiItemClickEvent(item.Id + "Upgrade");
    // The price of the step about to be taken, read before the command so that the goals are
    // credited with this level's cost and not the next one's.
    const int32_t cost = _inventoryModule->GetUpgradeCost(&item);
    // A refused upgrade spends nothing, so it adds nothing to the goals. The click has been
    // reported by then in either case.
    if (!SharedLogicCommand::InventoryModule::UpgradeItem(item)) return;

    // The dialog may have dropped this card during the command. Its members can still be used,
    // because a destroyed widget lives until the frame ends.
    ReportItemSpending(*_challengesController, cost, Constants::ChallengeTypes::InventoryItemUpgrade);
}

void InventoryItemWidget::OnScrapPressed() {
    const InventoryItem* item = Item();
    if (!item) return;
    AnalyticsLifetimeEventsHelper::SendUiItemClickEvent(item->Id + "Scrap");
    // Checked here as well as on the button, so that the question is not asked about an item in
    // use.
    if (_shipModule->IsEquipped(item)) return;

    const std::string question = GetValue("ScrapDialog/Description", ItemName(*item));
    // Nothing is scrapped yet: cancelling does nothing, and confirming runs ScrapItem.
    _uiManager->Show<GenericDialog>(GuiScreenType::Dialog)
        ->Setup(
            GetValue("ScrapDialog/Caption"), question, GetValue("ScrapDialog/Cancel"), [] {},
            GetValue("Inventory/UtilizeBtn"), Callback(&InventoryItemWidget::ScrapItem));
}

void InventoryItemWidget::ScrapItem() {
    // Time passes between the question and the answer, so the item is looked up again instead of
    // being carried over from OnScrapPressed.
    if (!Item()) return;
    const InventoryItem item = *Item();
    // The goals are credited only when the item was really scrapped.
    if (!SharedLogicCommand::InventoryModule::ScrapItem(item)) return;

    using Constants::ChallengeTypes::CollectMoney;
    const int32_t profit = _settings->InventoryScrapProfit();
    // Progress is reported twice, without a parameter and with the one for hard currency. A profit
    // of 5 is passed as 5 to both, not split between them.
    _challengesController->AddProgress(profit, CollectMoney);
    _challengesController->AddProgress(profit, CollectMoney, Constants::ChallengeParammeteres::Hard);
}

}  // namespace ironwake
