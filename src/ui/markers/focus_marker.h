#pragma once

#include <optional>
#include <string>

#include "ui/markers/marker_widget.h"

namespace ironwake {

class ShipController;

struct FocusMarkerData : MarkerData {
    // In pixels.
    float Width = 0;
};

// The frame around the focused ship. It glides from one ship to the next, and stretches to the length of each.
class FocusMarkerWidget final : public MarkerWidgetOf<FocusMarkerData> {
public:
    bool ForceSingle() const override { return true; }

    // A distance in the world as the crew would call it.
    static std::string GetDistance(float distance);

private:
    void HandleData(const FocusMarkerData& data) override;
    Vec2 TransformPosition(Vec3 worldPoint) override;

    std::optional<Vec3> _CurrentPosition;
    Vec2 _CurrentDelta{50};
};

// Sits on a ship, and is seen while that is the `FocusController`'s choice.
class FocusMarkerProvider final : public MarkerProviderOf<FocusMarkerWidget, FocusMarkerData> {
public:
    // How far the frame reaches from the middle of the ship, abeam and ahead.
    float Width = 2;
    float Length = 5;

    static void Fields(auto& self, auto&& field) {
        MarkerProvider::Fields(self, field);
        field("width", self.Width);
        field("length", self.Length);
    }

private:
    void Start() override;
    bool GetVisibility() const override;
    void RefreshData(FocusMarkerData& data) override;

    Ref<ShipController> _ShipController;
};

}  // namespace ironwake
