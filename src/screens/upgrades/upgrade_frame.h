#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "screens/upgrades/upgrade_purchase.h"

namespace ironwake {

class Button;
class Definitions;
class Image;
class Label;
class MoneyModule;
class Sprite;
class TemporaryUpgradesModule;
class TemporaryUpgradesWidget;

// A row of stars, of which the first few are lit.
class UpgradeStarsDisplay final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("starsList", self._starsList);
        field("activeSprite", self._activeSprite);
        field("unactiveSprite", self._unactiveSprite);
    }

    void Show(int stars);

private:
    std::vector<Ref<Image>> _starsList;
    std::shared_ptr<Sprite> _activeSprite;
    std::shared_ptr<Sprite> _unactiveSprite;
};

// The upgrades of the flagship, or of one kind of drone. Until the first such drone is bought, it offers only that.
class UpgradeFrame final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("upgradesTemplate", self._upgradesTemplate);
        field("parammeterTemplate", self._parammeterTemplate);
        field("rows", self._rows);
        field("picture", self._picture);
        field("categoryCaption", self._categoryCaption);
        field("offer", self._offer);
        field("description", self._description);
        field("unlockBtn", self._unlockBtn);
        field("unlockCost", self._unlockCost);
        field("lockIcon", self._lockIcon);
        field("starsDisplay", self._starsDisplay);
    }

    void Initialize(std::string group);
    void SetPicture(std::shared_ptr<Sprite> picture);

    bool IsLocked() const;
    void UpdateState();
    void UpdateUnlockBtn();
    void UpdateStarsDispaly();
    void OnUnlockPressed();

private:
    void OnEnable() override;
    void AddRow(const std::string& upgradeId);

    // For what can be bought, and for what is only shown.
    Ref<TemporaryUpgradesWidget> _upgradesTemplate;
    Ref<TemporaryUpgradesWidget> _parammeterTemplate;
    Ref<SceneObject> _rows;
    Ref<Image> _picture;
    Ref<Label> _categoryCaption;
    // Stands in the rows' place while the group is locked, and holds the description and the button.
    Ref<SceneObject> _offer;
    Ref<Label> _description;
    Ref<Button> _unlockBtn;
    Ref<Label> _unlockCost;
    Ref<Image> _lockIcon;
    Ref<UpgradeStarsDisplay> _starsDisplay;

    Injected<Definitions> _defs;
    Injected<TemporaryUpgradesModule> _upgradesModule;
    Injected<MoneyModule> _moneyModule;
    Injected<CalculatorModule> _calculatorModule;
    UpgradePurchase _purchase;
    std::string _group;
};

}  // namespace ironwake
