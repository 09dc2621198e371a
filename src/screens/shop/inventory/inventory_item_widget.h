/*
 * Holds the state and the interface of an inventory card. Initialize ties the card to an item and
 * a slot index, and what it keeps is an optional id, so code that needs the item asks Item() for
 * it and must be ready for null. The labels, images and buttons arrive through Fields, the modules
 * and looks by injection. One group of private methods refreshes parts of the card, the other
 * answers presses of its buttons.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Button;
class CalculatorModule;
class ChallengesController;
class Definitions;
class Image;
class InventoryModule;
class InventoryRarityColors;
class InventorySlotIcons;
class IronwakeSettingsModule;
class Label;
class MoneyModule;
class ShipModule;
class UIManager;
struct InventoryItem;

// The card of one owned item: what it is and does, and the buttons that fit, upgrade and scrap it.
class InventoryItemWidget final : public Component {
public:
    // Carries the card itself, so one handler can serve many cards and still know which was
    // pressed.
    Event<Ref<InventoryItemWidget>> OnWidgetPressed;

    // The quoted names are keys apart from the member names. A member can be renamed freely, but a
    // changed key, even one spelt like "highlither", no longer matches data stored under the old
    // one.
    static void Fields(auto& self, auto&& field) {
        field("title", self._title);
        field("description", self._description);
        field("power", self._power);
        field("level", self._level);
        field("rarity", self._rarity);
        field("mainParams", self._mainParams);
        field("itemIcon", self._itemIcon);
        field("itemPicture", self._itemPicture);
        field("rarityDecorations", self._rarityDecorations);
        field("highlither", self._highlither);
        field("highlighterThisSlot", self._highlighterThisSlot);
        field("highlighterEquipped", self._highlighterEquipped);
        field("newLabel", self._newLabel);
        field("widgetBtn", self._widgetBtn);
        field("buttonsContainer", self._buttonsContainer);
        field("scrapBtn", self._scrapBtn);
        field("upgradeBtn", self._upgradeBtn);
        field("equipBtn", self._equipBtn);
        field("scrapCost", self._scrapCost);
        field("upgradeCost", self._upgradeCost);
        field("equipBtnText", self._equipBtnText);
        field("upgradeBtnCurrencyIcon", self._upgradeBtnCurrencyIcon);
    }

    // The slot is the chosen one of the item's category: where the card's button fits it.
    void Initialize(const InventoryItem& item, int32_t slotIndex);
    // Switches the container as a whole and refreshes nothing, unlike
    // ShipsStoreWidget::ShowButtons, which also updates its row.
    void ShowButtons() { _buttonsContainer->SetActive(true); }
    void HideButtons() { _buttonsContainer->SetActive(false); }

private:
    void Wake() override;
    void OnEnable() override;

    // Null before the card has an item, and once that has been scrapped.
    const InventoryItem* Item() const;
    std::string ItemName(const InventoryItem& item) const;

    void OnSlotUpdated();
    // The helpers that take an item by reference cannot stand for a missing one, so a caller that
    // starts from Item() has to check for null first.
    void UpdateEquipButton(const InventoryItem& item);
    void UpdateHighlighter(const InventoryItem& item);
    void UpdateUpgradeButton();
    void UpdatePowerIndicator(const InventoryItem& item);
    void UpdateRarityDecor(int32_t rarity);
    void DescribeMainParammeteres(const InventoryItem& item);

    void OnEquipPressed();
    void OnUpgradePressed();
    void OnScrapPressed();
    void ScrapItem();

    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Label> _power;
    Ref<Label> _level;
    Ref<Label> _rarity;
    Ref<Label> _mainParams;
    Ref<Image> _itemIcon;
    Ref<Image> _itemPicture;
    std::vector<Ref<Image>> _rarityDecorations;
    Ref<Image> _highlither;
    // Both highlighter colours stay white unless Fields supplies others.
    Color _highlighterThisSlot = kWhite;
    Color _highlighterEquipped = kWhite;
    Ref<SceneObject> _newLabel;
    Ref<Button> _widgetBtn;
    Ref<SceneObject> _buttonsContainer;
    Ref<Button> _scrapBtn;
    Ref<Button> _upgradeBtn;
    Ref<Button> _equipBtn;
    Ref<Label> _scrapCost;
    Ref<Label> _upgradeCost;
    Ref<Label> _equipBtnText;
    Ref<Image> _upgradeBtnCurrencyIcon;
    Injected<Definitions> _defs;
    Injected<InventoryModule> _inventoryModule;
    Injected<ShipModule> _shipModule;
    Injected<CalculatorModule> _calculator;
    Injected<IronwakeSettingsModule> _settings;
    Injected<ChallengesController> _challengesController;
    Injected<InventoryRarityColors> _rarityColors;
    Injected<UIManager> _uiManager;
    Injected<InventorySlotIcons> _slotIcons;
    Injected<MoneyModule> _moneyModule;
    // An id and not a pointer, so the card never holds on to an item that has gone. It is empty
    // until a value is assigned.
    std::optional<int64_t> _uniqueId;
    // Starts at 0, the index that PurchaseRewardDialog also passes for a card that is only shown
    // off.
    int32_t _slotIndex = 0;
};

}  // namespace ironwake
