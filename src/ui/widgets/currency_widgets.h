#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "serialization/layouts/economy_states.h"

namespace ironwake {

class Image;
class Label;
class MoneyModule;
class Sprite;
class UIManager;

// The icon by which the player knows a currency everywhere.
std::shared_ptr<Sprite> CurrencySprite(CurrencyType currency);

// An amount beside its currency's icon: what a button charges, or what a reward pays.
class PriceTag final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("icon", self._icon);
        field("amount", self._amount);
        field("sign", self._sign);
    }

    void Show(CurrencyType currency, const BigInteger& amount);

private:
    Ref<Image> _icon;
    Ref<Label> _amount;
    // Written before the amount, as the "+" of a gain.
    std::string _sign;
};

// How much the player has of one currency. Pressing one that is for sale opens the shop.
class CurrencyDisplayWidget final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("currencyType", self._currencyType);
        field("countText", self._countText);
        field("currecyIcon", self._currecyIcon);
        field("plusBtn", self._plusBtn);
    }

    bool CanOpenShop() const { return _currencyType == CurrencyType::Soft || _currencyType == CurrencyType::Hard; }

private:
    void Wake() override;
    void OnEnable() override;
    void OnCurrencyChanged(CurrencyType currency, const BigInteger& amount);
    void UpdateCounter();
    void OpenShop();

    CurrencyType _currencyType = CurrencyType::Soft;
    Ref<Label> _countText;
    Ref<Image> _currecyIcon;
    Ref<SceneObject> _plusBtn;
    Injected<MoneyModule> _moneyModule;
    Injected<UIManager> _uiManager;
};

}  // namespace ironwake
