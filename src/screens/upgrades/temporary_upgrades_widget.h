/*
 * A row of the upgrades screen, bound to one upgrade by its id. UpgradeFrame creates it from a
 * template, names its scene object after the id and then calls Initialize with the same id. It
 * keeps its scene controls as Refs, its game modules as Injected handles, and an UpgradePurchase
 * of its own.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "screens/upgrades/upgrade_purchase.h"

namespace ironwake {

class Animation;
class Button;
class Definitions;
class Image;
class Label;
class MoneyModule;
class PlayerUnitsState;
class TemporaryUpgradesModule;
class UpgradeIcons;
struct UpgradeDef;

// One upgrade: what it gives now, what a press would add, and the price of that.
class TemporaryUpgradesWidget final : public Component {
public:
    // Pairs each scene reference with the name the visitor knows it by; self is deduced, so one
    // list serves const and mutable widgets.
    static void Fields(auto& self, auto&& field) {
        field("title", self._title);
        field("levelTxt", self._levelTxt);
        field("bonusTxt", self._bonusTxt);
        field("btnText", self._btnText);
        field("xCount", self._xCount);
        field("upgradeIcon", self._upgradeIcon);
        field("upgradeBtn", self._upgradeBtn);
        field("notForSale", self._notForSale);
        field("celebration", self._celebration);
    }

    void Initialize(std::string id);
    const std::string& UpgradeId() const { return _upgradeId; }
    // The id doubles as the flag, so an empty id can't stand for a real upgrade.
    bool IsInitialized() const { return !_upgradeId.empty(); }

    void UpdateWidget();
    void OnUpgradePressed();

    // By how much a press would raise the power that is shown.
    double GetUpgradeBonus(bool canUpgrade) const;
    double GetCurrentPower(const std::string& upgradeId, bool upgradeable) const;

private:
    void OnEnable() override;

    int32_t LevelsPerPress() const;
    double ShownValue(const UpgradeDef& def) const;
    void UpdateInfo(const UpgradeDef& def, double bonus);
    void UpdateLevel(bool canUpgrade);
    void UpdateButton(bool isForSale);
    void ExplainMissingButton(const UpgradeDef& def, bool canUpgrade);

    Ref<Label> _title;
    Ref<Label> _levelTxt;
    Ref<Label> _bonusTxt;
    Ref<Label> _btnText;
    Ref<Label> _xCount;
    Ref<Image> _upgradeIcon;
    Ref<Button> _upgradeBtn;
    Ref<Label> _notForSale;
    Ref<Animation> _celebration;

    Injected<Definitions> _defs;
    Injected<TemporaryUpgradesModule> _upgradesModule;
    Injected<UpgradeIcons> _icons;
    // CalculatorModule has no forward declaration in this header; it comes from
    // upgrade_purchase.h.
    Injected<CalculatorModule> _calculator;
    Injected<PlayerUnitsState> _unitsState;
    Injected<MoneyModule> _moneyModule;
    UpgradePurchase _purchase;
    std::string _upgradeId;
};

}  // namespace ironwake
