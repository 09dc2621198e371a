/*
 * Queues gains of soft and hard currency and shows them one after another as moving, fading
 * elements. The money events fill the queue through OnCurrencyChanged, and the widget's Update
 * takes out one entry per cooldown. From then on an element runs on its own timer and deactivates
 * itself, which makes it free for GetElement to use again.
 */
#include "ui/hud/money_gain_story.h"

#include <algorithm>

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/time.h"
#include "ui/widgets/currency_widgets.h"

namespace ironwake {
namespace {

constexpr float kShowCooldown = 0.75f;

}  // namespace

REGISTER_COMPONENT(MoneyGainStoryElement);
REGISTER_COMPONENT(MoneyGainStoryWidget);

void MoneyGainStoryElement::Show(CurrencyType currency, const BigInteger& count) {
    _timer = 0;
    _amount->Show(currency, count);
    // Applied at time 0 before the object is activated, so that a reused element does not appear
    // where its last run ended.
    FollowCurves();
    Object().SetActive(true);
}

void MoneyGainStoryElement::Update() {
    if (_timer >= _showTime) Object().SetActive(false);
    FollowCurves();
    _timer += Time::Delta();
}

void MoneyGainStoryElement::FollowCurves() {
    CanvasGroup::Of(Object()).Alpha = _alphaCurve.Evaluate(_timer);
    RectTransform::Of(Object()).SetAnchoredPosition({0, _yPositionCurve.Evaluate(_timer)});
}

void MoneyGainStoryWidget::Wake() {
    _firstElement->Object().SetActive(false);
    _elements.push_back(_firstElement);
}

void MoneyGainStoryWidget::OnEnable() {
    WhileEnabled(_moneyModule->OnSoftChanged,
                 [this](const BigInteger& diff) { OnCurrencyChanged(CurrencyType::Soft, diff); });
    WhileEnabled(_moneyModule->OnHardChanged,
                 [this](const BigInteger& diff) { OnCurrencyChanged(CurrencyType::Hard, diff); });
}

void MoneyGainStoryWidget::Update() {
    // The timer runs on while the queue is empty, so a gain after a quiet spell is shown at the
    // next Update.
    if (_timer >= kShowCooldown && !_showData.empty()) {
        GetElement().Show(_showData.front().Currency, _showData.front().Count);
        _showData.pop_front();
        _timer = 0;
    }
    _timer += Time::Delta();
}

void MoneyGainStoryWidget::OnCurrencyChanged(CurrencyType currency, const BigInteger& diff) {
    if (diff <= 0) return;

    // Gains of 5 and then 3 in one currency leave a single entry of 8, so the queue holds at most
    // one entry for each currency.
    const auto waiting = std::ranges::find(_showData, currency, &Payment::Currency);
    if (waiting != _showData.end()) {
        waiting->Count += diff;
    } else {
        _showData.push_back({currency, diff});
    }
}

MoneyGainStoryElement& MoneyGainStoryWidget::GetElement() {
    for (const Ref<MoneyGainStoryElement>& element : _elements) {
        if (!element->Object().IsActiveInHierarchy()) return *element;
    }
    // Reached only when every element is busy. Show resets the copy's timer and amount.
    return *_elements.emplace_back(Instantiate(_firstElement, Ref(Object())));
}

}  // namespace ironwake
