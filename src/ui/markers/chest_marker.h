#pragma once

#include <string>

#include "engine/math/color.h"
#include "foundation/core/di/injected.h"
#include "ui/markers/marker_widget.h"

namespace ironwake {

class ChestsModule_Ironwake;
class Image;

struct ChestMarkerData : MarkerData {
    std::string ChestType;
};

// The arrow over a floating chest. Gems have a colour of their own.
class ChestMarkerWidget final : public MarkerWidgetOf<ChestMarkerData> {
public:
    static void Fields(auto& self, auto&& field) {
        field("arrowImage", self._arrowImage);
        field("softChestColor", self._softChestColor);
        field("hardChestColor", self._hardChestColor);
    }

private:
    void HandleData(const ChestMarkerData& data) override;

    Ref<Image> _arrowImage;
    Color _softChestColor;
    Color _hardChestColor;
};

// Sits on a chest, and looks up what is in it.
class ChestMarkerProvider final : public MarkerProviderOf<ChestMarkerWidget, ChestMarkerData> {
private:
    void Start() override;

    Injected<ChestsModule_Ironwake> _chestModule;
};

}  // namespace ironwake
