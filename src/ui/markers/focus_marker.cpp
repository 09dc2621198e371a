/*
 * Frames the focused ship. The provider on each ship measures its width on screen and is visible
 * only while its ship has the focus; the widget eases its size and world position towards that
 * data.
 */
#include "ui/markers/focus_marker.h"

#include <algorithm>

#include "base/format.h"
#include "battle/player/focus_controller.h"
#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/cameras/camera.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

constexpr float kGlideRate = 15;
constexpr float kLeastFrameSize = 45;
constexpr float kMetersPerUnit = 20;

Ref<ShipController> FocusedShip() {
    const Ref<FocusController> focus = FocusController::Instance();
    return focus ? focus->FocusedShip : nullptr;
}

}  // namespace

REGISTER_COMPONENT(FocusMarkerWidget);
REGISTER_COMPONENT(FocusMarkerProvider);

std::string FocusMarkerWidget::GetDistance(float distance) {
    // 75 units are 1500 metres, written as 1.50.
    return Format("{0:N2} ", distance * kMetersPerUnit / 1000) + " KM";
}

void FocusMarkerWidget::HandleData(const FocusMarkerData& data) {
    // The height is fixed; a width of 30 becomes 45, while 120 stays.
    const Vec2 size(std::max(data.Width, kLeastFrameSize), kLeastFrameSize);
    // At 60 frames a second this covers a quarter of the remaining way each frame.
    _CurrentDelta = Lerp(_CurrentDelta, size, Time::Delta() * kGlideRate);
    WidgetRect->SetSize(_CurrentDelta);
}

Vec2 FocusMarkerWidget::TransformPosition(Vec3 worldPoint) {
    // The first call has no earlier position, so the frame starts on its target instead of gliding
    // in.
    _CurrentPosition = Lerp(_CurrentPosition.value_or(worldPoint), worldPoint, Time::Delta() * kGlideRate);
    return MarkerWidget::TransformPosition(*_CurrentPosition);
}

void FocusMarkerProvider::Start() {
    _ShipController = Object().GetComponentInParent<ShipController>();
}

bool FocusMarkerProvider::GetVisibility() const {
    // `FocusedShip` is null when nothing is focused, and a null ship here would otherwise count as
    // a match.
    return _ShipController && FocusedShip() == _ShipController;
}

void FocusMarkerProvider::RefreshData(FocusMarkerData& data) {
    const Vec3 center = Object().Position();
    data.WorldPosition = center;
    const Ref<Camera> camera = Camera::Main();
    if (!FocusedShip() || !camera) return;

    const auto pixelsAcross = [&](Vec3 reach) {
        return std::abs(camera->WorldToScreenPoint(center + reach).x - camera->WorldToScreenPoint(center).x);
    };
    // Each reach runs from the middle to one side, hence the doubling. With 40 pixels abeam and
    // 100 ahead the width is 200.
    data.Width = 2 * std::max(pixelsAcross(Object().Right() * Width), pixelsAcross(Object().Forward() * Length));
}

}  // namespace ironwake
