/*
 * Places a marker 0.1 units above the object its provider sits on and reports it as charged at
 * every refresh.
 */
#include "ui/markers/torpedo_marker.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(TorpedoMarkerWidget);
REGISTER_COMPONENT(TorpedoMarkerProvider);

void TorpedoMarkerProvider::RefreshData(TorpedoMarkerData& data) {
    constexpr float kHeight = 0.1f;
    data.WorldPosition = Object().Position() + kUp * kHeight;
    data.Charged = true;
}

}  // namespace ironwake
