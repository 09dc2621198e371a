/*
 * Binds one point of the map to its definition, paints it from the state of the voyage and turns
 * clicks into calls on the map screen. Init has to come first, because the other methods look
 * things up by the id it stores. SetView paints the resting look; a click on the point adds the
 * distance, the buttons and either the building panel or the mechanic badge, and UnselectPoint
 * hides them again. Capture level, start and destination are not cached here but asked of
 * MapModule each time.
 */
#include "screens/map/ui_map_point.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/config/config.h"
#include "foundation/localization/localized_string.h"
#include "screens/map/capture_stars.h"
#include "screens/map/map_screen.h"
#include "screens/map/ui_building_point_widget.h"
#include "screens/map/ui_mechanic_point_widget.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/map_module.h"
#include "ui/library/sprites_database.h"
#include "ui/tutorial/game_ui_tutorial.h"

namespace ironwake {

REGISTER_COMPONENT(UiMapPoint);

void UiMapPoint::Init(MapScreen& map, const std::string& id) {
    // An unknown id leaves before anything is stored or subscribed, so IsInit stays false, OnShow
    // does nothing and OnDestroy has no screen to leave.
    if (!_defs->MapPointDefs.Find(id)) return Log::Error("No point for id: {}", id);

    Object().Name = _mapPointDefId = id;
    _mapScreen = &map;
    map.RegisterPoint(this);
    _buildPanel->Init(id, map.Object());

    const bool isTutorial = _defs->MapPointDefs.At(id).IsTutorial;
    _selectTutorialData->SetEnabled(isTutorial);
    _chooseTutorialData->SetEnabled(isTutorial);
    // This tutorial belongs to one fixed point, while the two above follow a flag in the
    // definition.
    _buildTutorialData->SetEnabled(id == UiBuildingPointWidget::kTutorialPoint);

    // Subscribed only after the id and the screen are stored, since the handlers use both without
    // checking them.
    WhileAlive(_chooseBtn->OnClick, &UiMapPoint::OnChooseBtnClick);
    WhileAlive(_selectBtn->OnClick, &UiMapPoint::OnSelectBtnClick);
    WhileAlive(_teleportBtn->OnClick, &UiMapPoint::OnTeleportClick);
    WhileAlive(_mapModule->OnBuildInPoint, &UiMapPoint::OnBuildInPoint);
}

void UiMapPoint::OnDestroy() {
    if (_mapScreen) _mapScreen->UnregisterPoint(this);
}

void UiMapPoint::OnShow() {
    // SetView looks the definition up by id, which an uninitialised point does not have.
    if (IsInit()) SetView();
}

void UiMapPoint::SetView() {
    const MapPointDef& def = _defs->MapPointDefs.At(_mapPointDefId);
    const int32_t level = _mapModule->GetCaptureLevelPoint(def.Id);
    _nameTxt->SetText(LocalizedString::GetValue(def.Name));
    _iconImg->SetSprite(_spritesDatabase->GetSprite(def.Icon));
    // Level 0 means the point is not captured and gets the enemy colour; from level 1 on it is
    // friendly and shows its stars.
    SetColor(level > 0 ? _frendlyClr : _enemyClr);
    _stars->Object().SetActive(level > 0);
    _stars->Show(level);
    _levelImg->SetActive(def.IsLevelPoint && level == 0);

    // The destination counts as ahead only until the ship is based there. With start A and
    // destination B, B shows its distance and teleport; once both are B, it shows neither.
    const bool isAhead = IsFinal() && !IsStart();
    ShowDistance(isAhead, _mapModule->GetRemainWave());
    _teleportBtn->Object().SetActive(isAhead);
    _teleportPriceTxt->SetText(std::to_string(_settings->PriceMapTeleportHard()));
    _price->SetActive(!HasFreeTeleport());

    // Taken from the panel itself, so a repaint after a purchase keeps the highlight while the
    // panel is open.
    _selection->SetActive(_buildPanel->Object().IsActiveSelf());
    _mechanicWidget->SetSpecialMechanicView(false, def.Id);
    _chooseBtn->Object().SetActive(false);
    // An open map in the config overrides the lock. Otherwise a locked point hides its whole
    // object.
    Object().SetActive(_config->IsOpenMap() || !_mapModule->IsLockMapLevelPoint(def.Id));
}

void UiMapPoint::UnselectPoint() {
    _selection->SetActive(false);
    _chooseBtn->Object().SetActive(false);
    _distance->SetActive(false);
    _teleportBtn->Object().SetActive(false);
    _buildPanel->Object().SetActive(false);
    _mechanicWidget->SetSpecialMechanicView(false, _mapPointDefId);
}

void UiMapPoint::OnSelectBtnClick() {
    _mapScreen->SelectPoint(*this);
    // Set after SelectPoint, so the highlight holds even if the screen unselects points during
    // that call.
    _selection->SetActive(true);

    // The start point can be chosen once the ship has left it: that turns the ship back.
    const bool isAway = !IsStart() || _mapModule->GetCurrentWavesCount() > 1;
    // The current destination has nothing left to choose. For the start point, a wave count of 1
    // hides both this button and the distance, and a count of 2 shows them.
    _chooseBtn->Object().SetActive(isAway && !IsFinal());
    ShowDistance(isAway, _mapModule->GetDistanceWaveCount(_mapPointDefId));
    _teleportBtn->Object().SetActive(IsFinal() && !IsStart());

    // Building needs a captured point and a material source. If either is missing, for instance at
    // level 2 without a source, the badge with the next yield takes the panel's place.
    if (_mapModule->GetCaptureLevelPoint(_mapPointDefId) > 0 && _mapModule->IsHasMaterialSource()) {
        OpenBuildPanel();
    } else {
        _mechanicWidget->SetSpecialMechanicView(true, _mapPointDefId);
    }
    _mapScreen->Reveal(*this);
}

void UiMapPoint::OpenBuildPanel() {
    // Under the dock the panel is no longer a child of this point, so hiding the point does not
    // hide it; UnselectPoint switches it off explicitly.
    _buildPanel->Object().SetParent(_mapScreen->Dock(), Keep::LocalPose);
    _buildPanel->Object().SetActive(true);
    _buildPanel->Show();
}

void UiMapPoint::OnChooseBtnClick() {
    _mapScreen->ChoosePoint(*this);
}

void UiMapPoint::OnTeleportClick() {
    // Tests the same condition by which SetView hides the price, so what the button shows and what
    // it does agree.
    if (HasFreeTeleport()) {
        _mapScreen->TeleportPointWithPort(*this);
    } else {
        _mapScreen->TeleportPoint(*this);
    }
}

void UiMapPoint::OnBuildInPoint(const std::string& id) {
    // The event reports builds at any point, and each point repaints only for its own id.
    if (id == _mapPointDefId) SetView();
}

bool UiMapPoint::IsStart() const {
    return _mapModule->GetStartLocation() == _mapPointDefId;
}

bool UiMapPoint::IsFinal() const {
    return _mapModule->GetFinalLocation() == _mapPointDefId;
}

bool UiMapPoint::HasFreeTeleport() const {
    // Equal start and destination mean there is no voyage to shorten, so a port alone does not
    // make the teleport free.
    const bool isSailing = _mapModule->GetStartLocation() != _mapModule->GetFinalLocation();
    return isSailing && _mapModule->IsHasPortInPoint(_mapPointDefId);
}

void UiMapPoint::SetColor(Color color) {
    _iconImg->SetColor(color);
    _bgImg->SetColor(color);
    // The start location stays the same after the ship sets out, so the player's colour also
    // requires that the ship has arrived. Otherwise the marker takes the point's colour.
    _pointPlayerImg->SetColor(IsStart() && _mapModule->IsReachedPoint() ? _playerClr : color);
}

void UiMapPoint::ShowDistance(bool isShown, int32_t waves) {
    _distance->SetActive(isShown);
    // The number is appended directly, so any space or colon before it has to be part of the
    // translation.
    _totalCountWave->SetText(LocalizedString::GetValue("Map/Distance") + std::to_string(waves));
}

}  // namespace ironwake
