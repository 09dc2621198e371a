#pragma once

#include <deque>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "shared_logic/modules/money_module.h"

namespace ironwake {

class PriceTag;

// One gain, which rises towards the purse and fades.
class MoneyGainStoryElement final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("amount", self._amount);
        field("alphaCurve", self._alphaCurve);
        field("yPositionCurve", self._yPositionCurve);
        field("showTime", self._showTime);
    }

    void Show(CurrencyType currency, const BigInteger& count);

private:
    void Update() override;
    void FollowCurves();

    Ref<PriceTag> _amount;
    // Over seconds.
    Curve _alphaCurve;
    Curve _yPositionCurve;
    float _showTime = 5;
    float _timer = 0;
};

// The feed of the coins and gems that the player has just gained. Gains that come faster than it can show them are
// added together.
class MoneyGainStoryWidget final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("firstElement", self._firstElement); }

private:
    void Wake() override;
    void OnEnable() override;
    void Update() override;
    void OnCurrencyChanged(CurrencyType currency, const BigInteger& diff);
    MoneyGainStoryElement& GetElement();

    // The others are copies of it.
    Ref<MoneyGainStoryElement> _firstElement;
    Injected<MoneyModule> _moneyModule;
    std::vector<Ref<MoneyGainStoryElement>> _elements;
    std::deque<Payment> _showData;
    float _timer = 0;
};

}  // namespace ironwake
