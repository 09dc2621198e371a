#pragma once

#include <deque>
#include <string>
#include <tuple>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "shared_logic/definitions/enemy_defs.h"
#include "shared_logic/definitions/stat_records.h"
#include "ui/markers/edge_arrow.h"
#include "ui/markers/marker_widget.h"
#include "ui/markers/ship_type.h"

namespace ironwake {

class DroneController;
class ShipController;

// What is told of ships and drones alike. Only the position and a drone's side ever change.
struct StatusMarkerData : MarkerData {
    int32_t Id = 0;
    std::string NickName = "NickName";
    float NormalizedPlayerProximity = 0;
    float NormalizedHealth = 0;
    float NormalizedGhost = 0;
    bool Detailed = false;
    bool Allied = false;
    bool Folowed = false;
    bool HighlightBot = false;
    std::deque<std::tuple<int32_t, int32_t, bool>> DamageQueue;
};

struct DroneStatusMarkerData : StatusMarkerData {};

struct ShipStatusMarkerData : StatusMarkerData {
    std::string ShipName = "ShipName";
    ironwake::ShipType ShipType = ironwake::ShipType::Destroyer;
    int32_t EmojiId = 0;
    int32_t ShipTier = 0;
    GameRoleType ShipRole = GameRoleType::Player;
    WaveRoleType SpecialShipRole = WaveRoleType::Default;
};

// An arrow in the colour of a side, over a ship or a drone. While that is off to the left or right, another arrow
// points after it from the edge of the screen.
template <class Record>
class StatusMarkerWidget : public MarkerWidgetOf<Record> {
public:
    static void Fields(auto& self, auto&& field) {
        field("mainCanvasGroup", self.MainCanvasGroup);
        field("arrowFill", self.ArrowFill);
        field("pointerArrow", self.PointerArrow);
        field("alliedTeamColor", self.AlliedTeamColor);
        field("hostileTeamColor", self.HostileTeamColor);
    }

    Color GetTeamColor(const Record& data) const { return data.Allied ? AlliedTeamColor : HostileTeamColor; }

protected:
    void HandleData(const Record& data) override {
        ArrowFill->SetFillAmount(1);
        ArrowFill->SetColor(GetTeamColor(data));
        MainCanvasGroup->Alpha = data.Folowed ? 0 : 1;
        PointerArrow->Follow(Vec2(this->Object().Position()));
    }

    Ref<CanvasGroup> MainCanvasGroup;
    Ref<Image> ArrowFill;
    Ref<EdgeArrow> PointerArrow;
    Color AlliedTeamColor;
    Color HostileTeamColor;

private:
    void OnEnable() override { PointerArrow->Forget(); }
};

// A ship's arrow grows as the ship comes nearer.
class ShipStatusMarkerWidget final : public StatusMarkerWidget<ShipStatusMarkerData> {
public:
    static void Fields(auto& self, auto&& field) {
        StatusMarkerWidget::Fields(self, field);
        field("minScale", self.MinScale);
        field("maxScale", self.MaxScale);
    }

private:
    void HandleData(const ShipStatusMarkerData& data) override;

    float MinScale = 1;
    float MaxScale = 1;
};

// Drones fly for both sides, so the arrow at the edge takes the side's colour as well.
class DroneStatusMarkerWidget final : public StatusMarkerWidget<DroneStatusMarkerData> {
public:
    static void Fields(auto& self, auto&& field) {
        StatusMarkerWidget::Fields(self, field);
        field("arrowBorder", self.ArrowBorder);
        field("pointerImage", self._pointerImage);
    }

    Color GetStatusForegroundColor(const DroneStatusMarkerData& data) const { return GetTeamColor(data); }

    // Floats a label up from the marker for a second, and then deactivates it.
    static Routine HitLabelMove(Ref<SceneObject> label);

private:
    void HandleData(const DroneStatusMarkerData& data) override;

    Ref<Image> ArrowBorder;
    Ref<Image> _pointerImage;
};

// Sits over a masthead, disabled until the ship is made an enemy. The player's own ship is never marked.
class ShipStatusMarkerProvider final : public MarkerProviderOf<ShipStatusMarkerWidget, ShipStatusMarkerData> {
private:
    void Start() override;
    bool GetVisibility() const override;

    Ref<ShipController> _ShipController;
};

// Sits over a drone of either side.
class DroneStatusMarkerProvider final : public MarkerProviderOf<DroneStatusMarkerWidget, DroneStatusMarkerData> {
private:
    void Start() override;
    void RefreshData(DroneStatusMarkerData& data) override;

    Ref<DroneController> _droneController;
};

}  // namespace ironwake
