#pragma once

#include "ui/markers/marker_widget.h"

namespace ironwake {

struct TorpedoMarkerData : MarkerData {
    int TeamIndex = 0;
    bool Charged = false;
};

// The warning over a running torpedo, which is hard to see by itself. Its template is all there is to it.
class TorpedoMarkerWidget final : public MarkerWidgetOf<TorpedoMarkerData> {
private:
    void HandleData(const TorpedoMarkerData&) override {}
};

// Sits on a torpedo.
class TorpedoMarkerProvider final : public MarkerProviderOf<TorpedoMarkerWidget, TorpedoMarkerData> {
private:
    void RefreshData(TorpedoMarkerData& data) override;
};

}  // namespace ironwake
