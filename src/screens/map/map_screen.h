#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Button;
class CanvasGroup;
class ConfigIronwake;
class Definitions;
class EnemyWavesModule;
class ILocalization;
class Image;
class IronwakeSettingsModule;
class Label;
class MapModule;
class MoneyModule;
class RectTransform;
class ScrollView;
class TutorialController;
class UiLine;
class UiMapPoint;
class UIManager;

// The sea chart, on which the player follows the ship and chooses where it sails next. It shows the points within the
// reached map level, the way to the destination, and the fog over the rest.
class MapScreen final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("playerMarker", self._playerMarker);
        field("playerRing", self._playerRing);
        field("lineCurrentPath", self._lineCurrentPath);
        field("waveInfoTxt", self._waveInfoTxt);
        field("canvas", self._canvas);
        field("mapScroll", self._mapScroll);
        field("mapContent", self._mapContent);
        field("centralBtn", self._centralBtn);
        field("pointTemplate", self._pointTemplate);
        field("levelTxt", self._levelTxt);
        field("nextLevelTxt", self._nextLevelTxt);
        field("fillLevelImg", self._fillLevelImg);
        field("levelPanelBtn", self._levelPanelBtn);
        field("circleTemplate", self._circleTemplate);
        field("fader", self._fader);
        field("faderMaskContainer", self._faderMaskContainer);
        field("lockLvlTxt", self._lockLvlTxt);
        field("openSeaBtn", self._openSeaBtn);
        field("dock", self._dock);
        field("clearWater", self._clearWater);
    }

    void RegisterPoint(Ref<UiMapPoint> point) { _points.push_back(point); }
    void UnregisterPoint(Ref<UiMapPoint> point) { std::erase(_points, point); }

    // Unselects every point; the caller then shows its own selection.
    void SelectPoint(UiMapPoint& point);
    // Slides the chart if what the point shows would lie off the screen or beneath a panel.
    void Reveal(UiMapPoint& point);
    // Where the selected point's building panel stands, clear of the chart's panning and zoom.
    Ref<SceneObject> Dock() const { return _dock; }

    void ChoosePoint(UiMapPoint& point);
    void TeleportPoint(UiMapPoint& point);
    void TeleportPointWithPort(UiMapPoint& point);

    void OnShow();
    void CentralPlayer();
    void OnClickLevelPanel();
    void SetWaveTxt();
    float GetUnitPointSize() const;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override { UnselectPoints(); }
    void LateUpdate() override;

    void CreatePoint();
    void SetMapImageSize();
    void CreateCircles();
    float CircleRadius(int32_t level) const;
    void ShowCircles();
    void SetLockLevelFader();
    void SetMapLevelInfo();

    Ref<UiMapPoint> FindPoint(const std::string& id) const;
    void UnselectPoints();
    void ClearSelection();
    void SetPlayerMarker();
    Vec3 GetPlayerMarkerPosition() const;
    void DrawCurrentPath();
    void ShowTeleportDialog(const std::string& id);

    void Central();
    void CentralOnTutorialPoint();
    void CentralOnPoint(const SceneObject& point, float seconds);
    void Slide(Vec2 fromScreenPoint, Vec2 toScreenPoint, float seconds);

    Ref<SceneObject> _playerMarker;
    Ref<SceneObject> _playerRing;
    Ref<UiLine> _lineCurrentPath;
    Ref<Label> _waveInfoTxt;
    Ref<SceneObject> _canvas;
    Ref<ScrollView> _mapScroll;
    Ref<RectTransform> _mapContent;
    Ref<Button> _centralBtn;
    Ref<SceneObject> _pointTemplate;
    Ref<Label> _levelTxt;
    Ref<Label> _nextLevelTxt;
    Ref<Image> _fillLevelImg;
    Ref<Button> _levelPanelBtn;
    Ref<SceneObject> _circleTemplate;
    Ref<CanvasGroup> _fader;
    Ref<RectTransform> _faderMaskContainer;
    Ref<Label> _lockLvlTxt;
    Ref<Button> _openSeaBtn;
    Ref<SceneObject> _dock;
    // A point in here has room for its badge and its buttons.
    Ref<RectTransform> _clearWater;

    std::vector<Ref<UiMapPoint>> _points;
    std::vector<Ref<SceneObject>> _levelCircles;
    Ref<UiMapPoint> _currentPoint;
    Ref<UiMapPoint> _finalPoint;
    Tween _slide;
    bool _isInit = false;

    Injected<MapModule> _mapModule;
    Injected<EnemyWavesModule> _enemyWavesModule;
    Injected<UIManager> _uiManager;
    Injected<Definitions> _defs;
    Injected<MoneyModule> _moneyModule;
    Injected<IronwakeSettingsModule> _settingsModule;
    Injected<TutorialController> _tutorialController;
    Injected<ILocalization> _localization;
    Injected<ConfigIronwake> _config;
};

}  // namespace ironwake
