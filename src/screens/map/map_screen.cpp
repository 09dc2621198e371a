/*
 * Lays out the sea chart once, on the first LateUpdate, and from then on redraws it from the
 * modules' state. CreatePoint makes the points, sizes the picture and adds the level circles;
 * until it has run, OnShow returns at once. Player actions go out as shared logic commands, and
 * OnShow draws the result. Points are looked up in _points, which RegisterPoint fills. Centring
 * and revealing both end in Slide, so a single tween moves the chart.
 */
#include "screens/map/map_screen.h"

#include <algorithm>

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/ui_line.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "foundation/config/config.h"
#include "foundation/core/collections/list_search.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_string.h"
#include "foundation/math/random_choice.h"
#include "screens/map/ui_map_point.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/money_module.h"
#include "ui/generic_dialog.h"
#include "ui/hud/wave_info_ui.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/ui_manager.h"

namespace ironwake {

using LocalizedString::GetValue;

REGISTER_COMPONENT(MapScreen);

namespace {

// The sea beyond the outermost points, in map units. The chart's picture is drawn to the same margins.
constexpr Vec2 kChartMargins{2, 3};
// How much wider than the last level circle the clearing in the fog is, for each level.
constexpr float kClearingPerLevel = 400;

constexpr int32_t kCourseChosenStep = 2;

constexpr float kCentringSeconds = 1;
constexpr float kRevealSeconds = 0.3f;

// Gives 129 points for 128 sides: the last, at a full turn, falls on the first and closes the
// ring.
std::vector<Vec2> Circle(float radius) {
    constexpr int kSides = 128;
    std::vector<Vec2> points;
    for (int i = 0; i <= kSides; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kSides;
        points.push_back(Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

}  // namespace

void MapScreen::Wake() {
    SharedLogicCommand::MapModule::UpdateMapStateForBuilding();
}

void MapScreen::OnEnable() {
    WhileEnabled(_mapModule->OnSetNewLocation, &MapScreen::OnShow);
    WhileEnabled(_localization->OnChangeLocale, &MapScreen::SetWaveTxt);
    WhileEnabled(_centralBtn->OnClick, &MapScreen::CentralPlayer);
    WhileEnabled(_levelPanelBtn->OnClick, &MapScreen::OnClickLevelPanel);
    WhileEnabled(_openSeaBtn->OnClick, &MapScreen::ClearSelection);
    OnShow();
}

void MapScreen::LateUpdate() {
    if (!_isInit) return CreatePoint();
    // The player's hand takes the chart over.
    if (Input::IsMousePressedThisFrame()) _slide.Kill();
}

float MapScreen::GetUnitPointSize() const {
    return _settingsModule->MapPointPixelSize();
}

// _isInit is set first because the OnShow at the end would otherwise return at once. That OnShow
// also needs the new points in _points, or FindPoint finds neither the start nor the destination.
void MapScreen::CreatePoint() {
    _isInit = true;
    const float unit = GetUnitPointSize();
    for (const MapPointDef& def : _defs->MapPointDefs.Rows()) {
        const Ref<SceneObject> point = Instantiate(_pointTemplate, _canvas);
        point->GetComponent<UiMapPoint>()->Init(*this, def.Id);
        RectTransform::Of(*point).SetAnchoredPosition(Vec2(def.PointX, def.PointY) * unit);
    }
    SetMapImageSize();
    CreateCircles();
    OnShow();
}

void MapScreen::SetMapImageSize() {
    const Vec2 halfExtent(_mapModule->GetMapPointSizeWidth(), _mapModule->GetMapPointSizeHeight());
    // The module's sizes are half extents, so they are doubled once the margins are added: 10 and
    // 6 become 12 and 9, and then 24 by 18 units.
    _mapContent->SetSize((halfExtent + kChartMargins) * 2.0f * GetUnitPointSize());
}

void MapScreen::CreateCircles() {
    for (int level = 1; level <= _mapModule->GetMaxMapLevel(); ++level) {
        const Ref<SceneObject> circle = Instantiate(_circleTemplate, _canvas);
        // Goes beneath the points, which already stand under the same parent. The circle of level
        // n ends up at index n - 1, as ShowCircles expects.
        circle->SetAsFirstSibling();
        circle->GetComponent<UiLine>()->SetPoints(Circle(CircleRadius(level)));
        _levelCircles.push_back(circle);
    }
}

float MapScreen::CircleRadius(int32_t level) const {
    return _mapModule->GetStartLevelRadius() * static_cast<float>(level) * GetUnitPointSize();
}

// The order counts. Both end points are looked up first, as the marker is placed by them. The path
// starts at the marker and Central may slide to it, so the marker is set before either.
void MapScreen::OnShow() {
    if (!_isInit) return;

    _currentPoint = FindPoint(_mapModule->GetStartLocation());
    _finalPoint = FindPoint(_mapModule->GetFinalLocation());
    for (const Ref<UiMapPoint>& point : _points) point->OnShow();
    SetPlayerMarker();
    SetWaveTxt();
    SetMapLevelInfo();
    DrawCurrentPath();
    Central();
    ShowCircles();
}

void MapScreen::ShowCircles() {
    const int32_t level = _mapModule->GetMapLevel();
    for (int i = 0; i < std::ssize(_levelCircles); ++i) _levelCircles[i]->SetActive(i < level);
    SetLockLevelFader();
}

void MapScreen::SetLockLevelFader() {
    const bool isAllOpen = _config->IsOpenMap() || _mapModule->IsMaxMapLevel();
    _fader->Alpha = isAllOpen ? 0 : 1;
    if (isAllOpen) return;

    const int32_t level = _mapModule->GetMapLevel();
    // At level 0 the clearing takes the width of the first circle. At level 2, with a radius of
    // 300 pixels a level, the circle is 1200 wide and the clearing 1200 + 800 = 2000.
    const float circleWidth = 2 * CircleRadius(std::max(level, 1));
    _faderMaskContainer->SetSize(Vec2(circleWidth + static_cast<float>(level) * kClearingPerLevel));
    _lockLvlTxt->SetText(GetValue("Map/LevelLockTxt", level + 1));
}

void MapScreen::SetWaveTxt() {
    _waveInfoTxt->SetText(VoyageText(*_mapModule));
}

void MapScreen::SetMapLevelInfo() {
    const int32_t level = _mapModule->GetMapLevel();
    _levelTxt->SetText(GetValue("Map/LevelInfo", level));
    if (_mapModule->IsMaxMapLevel()) {
        _nextLevelTxt->SetText(GetValue("Map/MaxLevelInfo"));
        return _fillLevelImg->SetFillAmount(1);
    }

    const int32_t captured = _mapModule->GetCountCaptureKeyPoint();
    // The current level's row holds what the next level needs. With 3 points captured of 4 the bar
    // stands at 0.75; without the casts below, integer division would give 0.
    const int32_t needed = _defs->MapLevelDefs[level].CountCapturePoints;
    _nextLevelTxt->SetText(GetValue("Map/NextLevelInfo", captured, needed));
    _fillLevelImg->SetFillAmount(static_cast<float>(captured) / static_cast<float>(needed));
}

void MapScreen::OnClickLevelPanel() {
    _uiManager->Show<GenericDialog>(GuiScreenType::Dialog)
        ->Setup(GetValue("Map/LevelDialogCapture"), GetValue("Map/LevelDialogDesc"), {}, {}, GetValue("Yes"), [] {});
}

Ref<UiMapPoint> MapScreen::FindPoint(const std::string& id) const {
    const auto found = std::ranges::find(_points, id, [](const auto& point) { return point->MapPointDefId(); });
    return found == _points.end() ? Ref<UiMapPoint>() : *found;
}

void MapScreen::SetPlayerMarker() {
    // The destination's teleport button lies over its neighbours, and the ship over everything.
    if (_finalPoint) _finalPoint->Object().SetAsLastSibling();
    _playerMarker->SetAsLastSibling();
    if (!_currentPoint) return;

    // The ring marks the destination, not the ship.
    _playerRing->SetPosition(_finalPoint->GetCentralPoint());
    _playerMarker->SetPosition(GetPlayerMarkerPosition());
}

// The share of the way that is done divides it as share : 1, so the ship never runs into the destination's button.
Vec3 MapScreen::GetPlayerMarkerPosition() const {
    const Vec3 start = _currentPoint->GetCentralPoint();
    if (_mapModule->IsReachedPoint()) return start;

    const int32_t perWave = _settingsModule->MaxCountSubWaves();
    // Both counters start at 1, and what is under way is not yet done. With 5 subwaves a wave, the
    // second subwave of wave 3 gives 2 * 5 + 2 - 1 = 11 done, out of 20 on a way of 4 waves.
    const int32_t done =
        (_mapModule->GetCurrentWavesCount() - 1) * perWave + _enemyWavesModule->GetCurrentNumSubWave() - 1;
    const int32_t total = _mapModule->GetTotalWavesCount() * perWave;
    // A way of no waves comes from choosing the point at which the ship stands.
    if (total <= 0) return start;

    // A share of 0 keeps the ship at the start, 0.5 puts it a third of the way along, and 1
    // halfway.
    const float share = static_cast<float>(done) / static_cast<float>(total);
    return (start + _finalPoint->GetCentralPoint() * share) / (share + 1);
}

void MapScreen::DrawCurrentPath() {
    SceneObject& line = _lineCurrentPath->Object();
    line.SetActive(!_mapModule->IsReachedPoint());
    if (!line.IsActiveSelf()) return;

    _lineCurrentPath->SetPoints({Vec2(_canvas->InverseTransformPoint(_playerMarker->Position())),
                                 Vec2(_canvas->InverseTransformPoint(_finalPoint->GetCentralPoint()))});
}

// Raising the ship first puts it back above a point selected earlier. The chosen point then goes
// over it, and the last line lifts the ship again when it stands at that very point.
void MapScreen::SelectPoint(UiMapPoint& point) {
    UnselectPoints();
    _playerMarker->SetAsLastSibling();
    // Over the ship too, unless that would hide it.
    point.Object().SetAsLastSibling();
    if (&point == _currentPoint.Get()) _playerMarker->SetAsLastSibling();
}

void MapScreen::UnselectPoints() {
    for (const Ref<UiMapPoint>& point : _points) {
        if (point) point->UnselectPoint();
    }
}

// Restores the drawing order that SelectPoint changed, but leaves the chart where the player has
// moved it, whereas OnShow would centre it.
void MapScreen::ClearSelection() {
    UnselectPoints();
    for (const Ref<UiMapPoint>& point : _points) point->OnShow();
    SetPlayerMarker();
}

void MapScreen::ChoosePoint(UiMapPoint& point) {
    SharedLogicCommand::MapModule::ChooseNewLocation(point.MapPointDefId());
}

void MapScreen::TeleportPoint(UiMapPoint& point) {
    if (_moneyModule->EnoughMoney(CurrencyType::Hard, _settingsModule->PriceMapTeleportHard())) {
        ShowTeleportDialog(point.MapPointDefId());
    } else {
        _uiManager->Show("ShopScreen");
    }
}

void MapScreen::TeleportPointWithPort(UiMapPoint& point) {
    if (!SharedLogicCommand::MapModule::TeleportInPointWithPort(point.MapPointDefId()))
        Log::Error("Port teleport error");
}

void MapScreen::ShowTeleportDialog(const std::string& id) {
    const std::string name = GetValue(_defs->MapPointDefs.At(id).Name);
    // Copies the id, since the answer comes after this call has returned and the caller's string
    // may be gone.
    const auto teleport = [this, id] {
        SharedLogicCommand::MapModule::TeleportInPoint(id);
        OnShow();
    };
    _uiManager->Show<GenericDialog>(GuiScreenType::Dialog)
        ->Setup(
            GetValue("Map/Teleport") + name, GetValue("Map/TeleportDesc") + " " + name + "?", GetValue("No"), [] {},
            GetValue("Yes"), Callback(teleport));
}

void MapScreen::Central() {
    if (_tutorialController->IsFinished("Map", kCourseChosenStep)) {
        CentralPlayer();
    } else {
        CentralOnTutorialPoint();
    }
}

void MapScreen::CentralPlayer() {
    CentralOnPoint(*_playerMarker, kCentringSeconds);
}

void MapScreen::CentralOnTutorialPoint() {
    const MapPointDef* def = FindBy(_defs->MapPointDefs.Rows(), &MapPointDef::IsTutorial, true);
    const Ref<UiMapPoint> point = def ? FindPoint(def->Id) : RandomElement(_points);
    CentralOnPoint(point->Object(), 0);
}

void MapScreen::CentralOnPoint(const SceneObject& point, float seconds) {
    Slide(Vec2(point.Position()), _mapScroll->Viewport().ScreenRect().Center(), seconds);
}

// A point already in clear water is its own target, so the distance is 0. With the area ending at
// x = 1000, a point at 1100 is brought to 1000 and no further.
void MapScreen::Reveal(UiMapPoint& point) {
    const Rect clear = _clearWater->ScreenRect();
    const Vec2 centre(point.GetCentralPoint());
    Slide(centre, glm::clamp(centre, clear.Min, clear.Max), kRevealSeconds);
}

// Goes as far as the chart's edges allow.
void MapScreen::Slide(Vec2 fromScreenPoint, Vec2 toScreenPoint, float seconds) {
    RectTransform& viewport = _mapScroll->Viewport();
    const Vec2 chartSize = _mapContent->Size() * Vec2(_mapContent->Object().LocalScale());
    // Half of what sticks out past the viewport at the present zoom: a chart 2400 wide in a
    // viewport of 1000 may shift 700 either way. A smaller chart gets 0; a negative reach would
    // turn the clamp's bounds round.
    const Vec2 reach = glm::max((chartSize - viewport.Size()) / 2.0f, Vec2(0));
    const Vec2 from = _mapContent->AnchoredPosition();
    // Both points go through the viewport's local space, because the chart is moved in those units
    // and not in screen pixels.
    const Vec2 distance = viewport.ScreenToLocal(toScreenPoint) - viewport.ScreenToLocal(fromScreenPoint);
    const Vec2 to = glm::clamp(from + distance, -reach, reach);

    // Leftover scrolling or an earlier slide would go on moving the chart against the new one.
    _mapScroll->StopMovement();
    _slide.Kill();
    if (seconds <= 0) return _mapContent->SetAnchoredPosition(to);

    const auto move = [chart = _mapContent, from, to](float progress) {
        chart->SetAnchoredPosition(Lerp(from, to, progress));
    };
    // Runs on unscaled time, so the chart slides even while the game's time is stopped.
    _slide = Tween::Start(_mapContent->Object(), seconds, move).Unscaled();
}

}  // namespace ironwake
