/*
 * Declares a map point that does nothing until Init gives it an id and a screen. From then on
 * OnShow and SetView repaint it, UnselectPoint clears the selection, and the private handlers pass
 * the player's choices to the stored MapScreen. Scene parts and colours are bound through Fields,
 * while game state and definitions are reached through the Injected members.
 */
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Button;
class CaptureStars;
class ConfigIronwake;
class Definitions;
class GameUiTutorial;
class Image;
class IronwakeSettingsModule;
class Label;
class MapModule;
class MapScreen;
class SpritesDatabase;
class UiBuildingPointWidget;
class UiMechanicPointWidget;

// One place on the sea chart, in the colour of whoever holds it. Selected, it tells how far away it is and what it
// would yield, or opens its building panel. The destination offers a teleport.
class UiMapPoint final : public Component {
public:
    // Each string is a lookup key exactly as spelled, so respelling one cuts the member off from
    // data stored under the old key.
    static void Fields(auto& self, auto&& field) {
        field("nameTxt", self._nameTxt);
        field("totalCountWave", self._totalCountWave);
        field("bgImg", self._bgImg);
        field("iconImg", self._iconImg);
        field("pointPlayerImg", self._pointPlayerImg);
        field("levelImg", self._levelImg);
        field("selection", self._selection);
        field("distance", self._distance);
        field("price", self._price);
        field("teleportBtn", self._teleportBtn);
        field("teleportPriceTxt", self._teleportPriceTxt);
        field("stars", self._stars);
        field("chooseBtn", self._chooseBtn);
        field("selectBtn", self._selectBtn);
        field("playerClr", self._playerClr);
        field("frendlyClr", self._frendlyClr);
        field("enemyClr", self._enemyClr);
        field("mechanicWidget", self._mechanicWidget);
        field("selectTutorialData", self._selectTutorialData);
        field("chooseTutorialData", self._chooseTutorialData);
        field("buildTutorialData", self._buildTutorialData);
        field("buildPanel", self._buildPanel);
    }

    // Call it once, before the point is shown. It logs an error and leaves the point uninitialised
    // if the id has no definition.
    void Init(MapScreen& map, const std::string& id);
    const std::string& MapPointDefId() const { return _mapPointDefId; }
    // Init stores the id only after finding its definition, so a non-empty id is also one that can
    // be looked up.
    bool IsInit() const { return !_mapPointDefId.empty(); }
    Vec3 GetCentralPoint() const { return Object().Position(); }

    void OnShow();
    // The unselected look, except that an open building panel stays.
    void SetView();
    // Hides the distance and the teleport button at the destination too, although SetView shows
    // them there while the ship is under way. A later SetView brings them back.
    void UnselectPoint();

private:
    void OnDestroy() override;

    void OnSelectBtnClick();
    void OnChooseBtnClick();
    void OnTeleportClick();
    void OnBuildInPoint(const std::string& id);

    bool IsStart() const;
    bool IsFinal() const;
    bool HasFreeTeleport() const;
    void SetColor(Color color);
    void ShowDistance(bool isShown, int32_t waves);
    // Makes no checks of its own: OnSelectBtnClick has already established that the point is
    // captured and that there is a material source.
    void OpenBuildPanel();

    Ref<Label> _nameTxt;
    Ref<Label> _totalCountWave;
    Ref<Image> _bgImg;
    Ref<Image> _iconImg;
    Ref<Image> _pointPlayerImg;
    Ref<SceneObject> _levelImg;
    Ref<SceneObject> _selection;
    Ref<SceneObject> _distance;
    Ref<SceneObject> _price;
    Ref<Button> _teleportBtn;
    Ref<Label> _teleportPriceTxt;
    Ref<CaptureStars> _stars;
    Ref<Button> _chooseBtn;
    Ref<Button> _selectBtn;
    // White stands until Fields supplies another value.
    Color _playerClr = kWhite;
    Color _frendlyClr = kWhite;
    Color _enemyClr = kWhite;
    Ref<UiMechanicPointWidget> _mechanicWidget;
    Ref<GameUiTutorial> _selectTutorialData;
    Ref<GameUiTutorial> _chooseTutorialData;
    Ref<GameUiTutorial> _buildTutorialData;
    // Moved under the map screen's dock when opened, so it cannot be assumed to be a child of this
    // point.
    Ref<UiBuildingPointWidget> _buildPanel;

    std::string _mapPointDefId;
    // Set together with the id. OnDestroy checks it for null because a point may go without having
    // been initialised; the click handlers are subscribed only once it is set.
    Ref<MapScreen> _mapScreen;

    Injected<MapModule> _mapModule;
    Injected<Definitions> _defs;
    Injected<SpritesDatabase> _spritesDatabase;
    Injected<IronwakeSettingsModule> _settings;
    Injected<ConfigIronwake> _config;
};

}  // namespace ironwake
