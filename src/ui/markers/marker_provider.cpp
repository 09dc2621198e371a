/*
 * Keeps a provider registered while it is enabled, and raises its event only when its visibility
 * really changes.
 */
#include "ui/markers/marker_provider.h"

#include "presentation/camera/ship_camera.h"
#include "ui/markers/marker_manager.h"

namespace ironwake {

void MarkerProvider::SetVisible(bool isVisible) {
    if (std::exchange(_Visible, isVisible) != isVisible) OnVisibilityChanged.Raise(this);
}

void MarkerProvider::OnEnable() {
    MarkerManager::RegisterProvider(*this);
}

void MarkerProvider::OnDisable() {
    MarkerManager::UnregisterProvider(*this);
    // This still reaches the widget, whose subscription is its own and not the manager's.
    SetVisible(false);
}

bool MarkerProvider::GetVisibility() const {
    const Ref<ShipCamera> camera = ShipCamera::Instance();
    return camera && camera->InView(Object().Position());
}

}  // namespace ironwake
