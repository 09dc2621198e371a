/*
 * Colours and scales the arrows over ships and drones, and supplies the facts behind them.
 * Providers look up their controller among their parents at the start; the widgets run the shared
 * drawing first and then add what is particular to their kind.
 */
#include "ui/markers/status_markers.h"

#include "battle/drones/drone_controller.h"
#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(ShipStatusMarkerWidget);
REGISTER_COMPONENT(DroneStatusMarkerWidget);
REGISTER_COMPONENT(ShipStatusMarkerProvider);
REGISTER_COMPONENT(DroneStatusMarkerProvider);

void ShipStatusMarkerWidget::HandleData(const ShipStatusMarkerData& data) {
    StatusMarkerWidget::HandleData(data);
    ArrowFill->Object().SetLocalScale(Vec3(Lerp(MinScale, MaxScale, data.NormalizedPlayerProximity)));
}

void DroneStatusMarkerWidget::HandleData(const DroneStatusMarkerData& data) {
    StatusMarkerWidget::HandleData(data);
    ArrowFill->Object().SetActive(true);
    ArrowBorder->SetColor(GetTeamColor(data));
    _pointerImage->SetColor(GetTeamColor(data));
}

Routine DroneStatusMarkerWidget::HitLabelMove(Ref<SceneObject> label) {
    constexpr float kRisePerFrame = 3;
    label->SetLocalPosition(Vec3(0));
    // The rise goes by frames but the end by time, so the height depends on the frame rate: about
    // 180 units at 60 frames a second.
    for (float seconds = 0; seconds <= 1; seconds += Time::Delta()) {
        label->SetLocalPosition(label->LocalPosition() + kUp * kRisePerFrame);
        co_await NextFrame();
    }
    label->SetActive(false);
}

void ShipStatusMarkerProvider::Start() {
    _ShipController = Object().GetComponentInParent<ShipController>();
}

bool ShipStatusMarkerProvider::GetVisibility() const {
    // Without a controller, the camera alone decides.
    if (_ShipController && _ShipController->IsLocalPlayer) return false;
    return MarkerProvider::GetVisibility();
}

void DroneStatusMarkerProvider::Start() {
    _droneController = Object().GetComponentInParent<DroneController>();
}

void DroneStatusMarkerProvider::RefreshData(DroneStatusMarkerData& data) {
    // The base call fills in the world position, without which the marker would not follow the
    // drone.
    MarkerProviderOf::RefreshData(data);
    // Only the local player's own drones count as allied; one without a controller or an owner is
    // shown as hostile.
    data.Allied = _droneController && _droneController->Owner && _droneController->Owner->IsLocalPlayer;
}

}  // namespace ironwake
