#pragma once

#include <deque>

#include "base/date_time.h"
#include "engine/math/color.h"
#include "ui/markers/lingering_marker_provider.h"
#include "ui/markers/marker_widget.h"

namespace ironwake {

class Label;

struct HitMarkerData : MarkerData {
    // The damageable's own, which the widget empties.
    std::shared_ptr<std::deque<HitInfo>> DamageQueue;
};

// The numbers that rise from whatever is hit. It takes one hit a frame: those in quick succession add up in one
// number, and a critical one has its own. Numbers age by the wall clock, and so do not hang behind a dialog.
class HitMarkerWidget final : public MarkerWidgetOf<HitMarkerData> {
public:
    static void Fields(auto& self, auto&& field) {
        field("defaultColor", self._defaultColor);
        field("critColor", self._critColor);
        field("view", self.View);
        field("damageTextTemplate", self.DamageTextTemplate);
    }

private:
    struct DamageText {
        Ref<Label> Text;
        DateTime Expiry;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void HandleData(const HitMarkerData& data) override;

    Ref<Label> Dispaly(const HitInfo& hitInfo);
    Ref<Label> GetDamageTextObject();
    void PoolDamageTextObject(Ref<Label> text);

    Color _defaultColor;
    Color _critColor;
    Ref<SceneObject> View;
    Ref<Label> DamageTextTemplate;
    std::vector<DamageText> DamageTextList;

    // The newest number that is not critical: when it appeared, and the sum that it shows.
    Ref<Label> _sumText;
    DateTime _lastDamageTextTime;
    double _tempDamage = 0;
};

// Keeps its template's offset from the damageable, in the world's axes.
class HitMarkerProvider final : public LingeringMarkerProvider<HitMarkerWidget, HitMarkerData> {
private:
    void Wake() override { _localPosition = Object().LocalPosition(); }
    void LateUpdate() override;
    void RefreshData(HitMarkerData& data) override;

    Vec3 _localPosition{0};
};

}  // namespace ironwake
