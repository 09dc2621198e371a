/*
 * Shows damage numbers that rise over whatever was hit. The provider hands the widget the
 * damageable's queue, and each `HandleData` takes one hit from it: a critical gets its own label,
 * while ordinary hits close together add up in one. `Update` lifts the labels and retires the
 * expired ones to a pool that all widgets share.
 */
#include "ui/markers/hit_marker.h"

#include <algorithm>

#include "base/globals.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/graphics/label.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "foundation/core/format/big_value_helper.h"

namespace ironwake {
namespace {

constexpr double kAccumulationSeconds = 0.5;
constexpr double kShowSeconds = 1.5;
constexpr float kRiseSpeed = 70;
constexpr float kScatterStep = 10;

// The numbers that no widget is showing.
struct DamageTextPool {
    std::vector<Ref<Label>> Free;
};

std::string AmountText(double amount) {
    // Less than 1 is shown as 1, though `_tempDamage` keeps the true sum.
    return BigValueHelper::Format(std::max(1.0, amount), 0);
}

}  // namespace

REGISTER_COMPONENT(HitMarkerWidget);
REGISTER_COMPONENT(HitMarkerProvider);

void HitMarkerWidget::OnEnable() {
    View->SetLocalPosition(Vec3(0));
}

// The next damageable must not inherit this one's numbers.
void HitMarkerWidget::OnDisable() {
    for (const DamageText& entry : std::exchange(DamageTextList, {})) PoolDamageTextObject(entry.Text);
}

void HitMarkerWidget::Update() {
    if (DamageTextList.empty()) return;

    const DateTime now = DateTime::UtcNow();
    // Every label lives equally long and is appended at the end, so the oldest is in front and the
    // check can stop at the first live one.
    while (!DamageTextList.empty() && DamageTextList.front().Expiry <= now) {
        PoolDamageTextObject(DamageTextList.front().Text);
        DamageTextList.erase(DamageTextList.begin());
    }
    for (const DamageText& entry : DamageTextList) {
        SceneObject& text = entry.Text->Object();
        text.SetLocalPosition(text.LocalPosition() + kUp * kRiseSpeed * Time::Delta());
    }
}

void HitMarkerWidget::HandleData(const HitMarkerData& data) {
    if (!data.DamageQueue || data.DamageQueue->empty()) return;
    const HitInfo hit = data.DamageQueue->front();
    data.DamageQueue->pop_front();

    const DateTime now = DateTime::UtcNow();
    if (hit.IsCritical) {
        // A critical leaves the running sum and its time alone.
        Dispaly(hit);
    } else if (_sumText && (now - _lastDamageTextTime).TotalSeconds() <= kAccumulationSeconds) {
        // The time is that of the first hit in the sum, so more hits do not prolong it: 10 at 0 s
        // and 5 at 0.3 s make 15, and 7 at 0.6 s starts a new label.
        _tempDamage += hit.Ammount;
        _sumText->SetText(AmountText(_tempDamage));
    } else {
        _sumText = Dispaly(hit);
        _lastDamageTextTime = now;
        _tempDamage = hit.Ammount;
    }
}

Ref<Label> HitMarkerWidget::Dispaly(const HitInfo& hitInfo) {
    const Ref<Label> text = GetDamageTextObject();
    // Moves the label sideways, by at most 30 either way, so that numbers shown together overlap
    // less.
    text->Object().SetLocalPosition({kScatterStep * static_cast<float>(Random::Range(-3, 3)), 0, 0});
    text->SetText(AmountText(hitInfo.Ammount));
    text->SetColor(hitInfo.IsCritical ? _critColor : _defaultColor);
    DamageTextList.push_back({text, DateTime::UtcNow() + TimeSpan::FromSeconds(kShowSeconds)});
    return text;
}

Ref<Label> HitMarkerWidget::GetDamageTextObject() {
    std::vector<Ref<Label>>& pool = Global<DamageTextPool>().Free;
    // A pooled label stays under the `View` of its last widget and may have been destroyed since,
    // so dead references go first.
    std::erase_if(pool, [](const Ref<Label>& text) { return !text; });
    if (pool.empty()) return Instantiate(DamageTextTemplate, View);

    const Ref<Label> text = pool.back();
    pool.pop_back();
    // From here on, what the last use left behind is undone: parent, order, scale and the inactive
    // state. Position, text and colour are set by `Dispaly`.
    text->Object().SetParent(View, Keep::LocalPose);
    text->Object().SetAsLastSibling();
    text->Object().SetLocalScale(Vec3(1));
    text->Object().SetActive(true);
    return text;
}

void HitMarkerWidget::PoolDamageTextObject(Ref<Label> text) {
    // Must come before pooling: another widget may take this label, and a later hit would then
    // write its sum there.
    if (text == _sumText) _sumText = nullptr;
    DamageTextPool* pool = ExistingGlobal<DamageTextPool>();
    if (!text || !pool) return;

    text->Object().SetActive(false);
    pool->Free.push_back(text);
}

void HitMarkerProvider::LateUpdate() {
    LingeringMarkerProvider::LateUpdate();
    // Adds the offset without turning it, so the numbers keep their place above a target that
    // rotates.
    if (_damagable) Object().SetPosition(_damagable->Object().Position() + _localPosition);
}

void HitMarkerProvider::RefreshData(HitMarkerData& data) {
    if (!_damagable) return;
    data.WorldPosition = Object().Position();
    // The queue is shared and not copied, so a hit that the widget pops is gone for good.
    data.DamageQueue = _damagable->DamageQueue;
}

}  // namespace ironwake
