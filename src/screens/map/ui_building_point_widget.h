/*
 * Declares the building panel of a map point and the drop-down controller through which a main
 * building is picked. UiMapPoint drives the panel: it calls Init once with the point's id and the
 * map's scene object, then activates the panel and calls Show each time it opens. The list works
 * in text ids, so GetBuildingType is the way back from a chosen entry to a BuildingType. Scene
 * parts are bound by name through Fields, and the button handlers are published by name through
 * Actions.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/core/di/injected.h"
#include "serialization/layouts/voyage_states.h"
#include "ui/widgets/drop_down_list.h"

namespace ironwake {

// Forward declarations are enough for the Ref and Injected members below; a source file that calls
// into these classes has to include their headers itself.
class BuildingOffer;
class CaptureStars;
class Definitions;
class GameUiTutorial;
class MapModule;
class PurchaseHelper;
class SpritesDatabase;

// The list from which the player picks the kind of a main building. Its ids are the kinds' names.
class BuildingChangeController final : public DropDownListController {
public:
    BuildingChangeController(Ref<SceneObject> listTemplate, Ref<SceneObject> parent, std::vector<std::string> ids);

    // Empty for a text that names no kind.
    static BuildingType GetBuildingType(const std::string& text);
    std::string GetNameById(const std::string& id) const override;
};

// The panel of a captured point: what it yields, how far its next star is, and the port, defences and main building
// that can be bought for it.
class UiBuildingPointWidget final : public Component {
public:
    // Where the tutorial teaches building.
    static constexpr char kTutorialPoint[] = "map_point_2";

    // The strings are the keys the visitor receives, so a member can be renamed freely, while
    // changing a string changes the key under which its data is looked up.
    static void Fields(auto& self, auto&& field) {
        field("nameTxt", self._nameTxt);
        field("typePointImg", self._typePointImg);
        field("typePointTxt", self._typePointTxt);
        field("typePointDesc", self._typePointDesc);
        field("stars", self._stars);
        field("waveProgressGO", self._waveProgressGO);
        field("waveProgressImg", self._waveProgressImg);
        field("waveProgressTxt", self._waveProgressTxt);
        field("portOffer", self._portOffer);
        field("defencesOffer", self._defencesOffer);
        field("buildTutorialData", self._buildTutorialData);
        field("mainOffer", self._mainOffer);
        field("typeMainImg", self._typeMainImg);
        field("typeMainTxt", self._typeMainTxt);
        field("typeMainDesc", self._typeMainDesc);
        field("mainBuildType", self._mainBuildType);
        field("dropDownListTemplate", self._dropDownListTemplate);
        field("dropDownPivot", self._dropDownPivot);
    }

    // The handlers are published under text names, so a search for C++ callers does not prove that
    // one of them is unused.
    static void Actions(auto&& action) {
        action("OpenBuildDropdownMenu", &UiBuildingPointWidget::OpenBuildDropdownMenu);
        action("OnPortBuildClick", &UiBuildingPointWidget::OnPortBuildClick);
        action("OnDefencesBuildClick", &UiBuildingPointWidget::OnDefencesBuildClick);
        action("OnMainBuildClick", &UiBuildingPointWidget::OnMainBuildClick);
    }

    // The list of main buildings unfolds over `screen`.
    void Init(const std::string& id, SceneObject& screen);
    // UiMapPoint activates the panel's object just before this call, and has called Init long
    // before that.
    void Show();

    void OpenBuildDropdownMenu();
    void OnPortBuildClick();
    void OnDefencesBuildClick();
    void OnMainBuildClick();

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetHeaderInfo();
    std::string SpecialMechanicDesc(BuildingType building) const;
    void SetWaveProgress();
    void SetMainBuildInfo();
    BuildingType GetSelectedMainBuild() const;
    void Purchase(const std::string& name, int32_t price, std::function<void()> build);

    Ref<Label> _nameTxt;
    Ref<Image> _typePointImg;
    Ref<Label> _typePointTxt;
    Ref<Label> _typePointDesc;
    Ref<CaptureStars> _stars;
    Ref<SceneObject> _waveProgressGO;
    Ref<Image> _waveProgressImg;
    Ref<Label> _waveProgressTxt;
    Ref<BuildingOffer> _portOffer;
    Ref<BuildingOffer> _defencesOffer;
    // Separate from the member of the same name in UiMapPoint, which that class enables when its
    // own id equals kTutorialPoint.
    Ref<GameUiTutorial> _buildTutorialData;
    Ref<BuildingOffer> _mainOffer;
    Ref<Image> _typeMainImg;
    Ref<Label> _typeMainTxt;
    Ref<Label> _typeMainDesc;
    std::vector<BuildingType> _mainBuildType;
    Ref<SceneObject> _dropDownListTemplate;
    Ref<SceneObject> _dropDownPivot;

    std::string _pointId;
    Ref<SceneObject> _screen;
    // Optional because the controller has no default constructor: it cannot exist until a
    // template, a parent and the ids are at hand.
    std::optional<BuildingChangeController> _mainBuildingDropDown;

    Injected<MapModule> _mapModule;
    Injected<Definitions> _defs;
    Injected<SpritesDatabase> _spritesDatabase;
    Injected<PurchaseHelper> _purchaseHelper;
};

}  // namespace ironwake
