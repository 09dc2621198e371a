/*
 * Shows one map point's header, capture progress and building offers, and sells the buildings.
 * Init must come before Wake, which hands _screen to the drop-down, and Wake before Show, which
 * reads the drop-down's choice. Show draws from the map module's state; the widget itself
 * remembers little more than the point's id and the chosen building type. A click goes through
 * Purchase to the purchase helper, which asks the player; on a yes the command is sent and Show
 * runs again.
 */
#include "screens/map/ui_building_point_widget.h"

#include "base/enum_names.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/localization/localized_string.h"
#include "screens/map/building_offer.h"
#include "screens/map/capture_stars.h"
#include "screens/map/point_texts.h"
#include "screens/map/purchase_helper.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/map_module.h"
#include "ui/library/sprites_database.h"
#include "ui/tutorial/game_ui_tutorial.h"

namespace ironwake {

using LocalizedString::GetValue;

REGISTER_COMPONENT(UiBuildingPointWidget);

namespace {

constexpr bool kCurrentLevel = false;

}  // namespace

BuildingChangeController::BuildingChangeController(Ref<SceneObject> listTemplate, Ref<SceneObject> parent,
                                                   std::vector<std::string> ids)
    : DropDownListController(listTemplate, parent, std::move(ids)) {
    // The ids have been moved into the base by now, so the first choice is read from Data. The
    // list must not be empty.
    SetCurrentState(Data.at(0));
}

BuildingType BuildingChangeController::GetBuildingType(const std::string& text) {
    // Undoes EnumName, by which Wake fills the list; a text that names no type counts as Empty.
    return ParseEnum<BuildingType>(text).value_or(BuildingType::Empty);
}

std::string BuildingChangeController::GetNameById(const std::string& id) const {
    return PointTexts::BuildingName(GetBuildingType(id));
}

void UiBuildingPointWidget::Init(const std::string& id, SceneObject& screen) {
    _pointId = id;
    _screen = screen;
}

void UiBuildingPointWidget::Wake() {
    std::vector<std::string> ids;
    for (const BuildingType type : _mainBuildType) ids.push_back(EnumName(type));
    _mainBuildingDropDown.emplace(_dropDownListTemplate, _screen, std::move(ids));
    // Subscribed after the constructor has made its first choice, so that choice redraws nothing.
    WhileAlive(_mainBuildingDropDown->OnStateChanged, &UiBuildingPointWidget::SetMainBuildInfo);
}

void UiBuildingPointWidget::OnEnable() {
    // Reaching a point redraws the whole widget, a new course just the progress. Enabling alone
    // draws nothing; Show has to be called.
    WhileEnabled(_mapModule->OnReachedPoint, &UiBuildingPointWidget::Show);
    WhileEnabled(_mapModule->OnSetNewLocation, &UiBuildingPointWidget::SetWaveProgress);
}

void UiBuildingPointWidget::OnDisable() {
    // The drop-down exists from Wake on. Its list has _screen for a parent, so disabling this
    // widget alone would leave it open.
    if (_mainBuildingDropDown) _mainBuildingDropDown->CloseList();
}

void UiBuildingPointWidget::Show() {
    SetHeaderInfo();
    _portOffer->Show(_mapModule->GetPortBuildPrice(_pointId), _mapModule->IsHasPortInPoint(_pointId));
    _defencesOffer->Show(_mapModule->GetDefencesBuildPrice(), _mapModule->IsHasDefencesInPoint(_pointId));
    SetMainBuildInfo();
    _buildTutorialData->SetEnabled(_pointId == kTutorialPoint);
}

void UiBuildingPointWidget::SetHeaderInfo() {
    const BuildingType building = _mapModule->GetMainBuildInPoint(_pointId);
    _nameTxt->SetText(GetValue(_defs->MapPointDefs.At(_pointId).Name));
    _typePointImg->SetSprite(_spritesDatabase->GetSprite(EnumName(building)));
    _typePointTxt->SetText(PointTexts::BuildingName(building));
    _typePointDesc->SetText(SpecialMechanicDesc(building));
    _stars->Show(_mapModule->GetCaptureLevelPoint(_pointId));
    SetWaveProgress();
}

std::string UiBuildingPointWidget::SpecialMechanicDesc(BuildingType building) const {
    switch (building) {
        case BuildingType::TechNode: {
            const MutationDef& mutation = _defs->MutationDefs.At(_defs->MapPointDefs.At(_pointId).PointMechanicsId);
            // This bonus is already in percent, whereas TradePostYield turns a fraction such as
            // 0.5 into 50.
            const Decimal bonus = _mapModule->GetMutationBonus(_pointId, kCurrentLevel);
            return PointTexts::MutationYield(mutation, "+" + PointTexts::MutationPercent(bonus) + "%");
        }
        case BuildingType::TradePost:
            return "+" + PointTexts::TradePostYield(_mapModule->GetNextTradePostBonus(_pointId, kCurrentLevel));
        case BuildingType::Laboratory:
        case BuildingType::Mine: {
            const auto currency = building == BuildingType::Mine ? CurrencyType::Material : CurrencyType::Technology;
            return "+" +
                   PointTexts::ResourceYield(_mapModule->GetResCount(_pointId, currency, kCurrentLevel), currency);
        }
        // The remaining types get the text of an empty point.
        default: return PointTexts::BuildingDescription(BuildingType::Empty);
    }
}

void UiBuildingPointWidget::SetWaveProgress() {
    const int32_t toNextLevel = _mapModule->GetWaveForNextLevelCapture(_pointId);
    // Shown just for the destination, and there as long as a higher capture level is left. That
    // also keeps the total above 0 when the ship is already here.
    _waveProgressGO->SetActive(toNextLevel > 0 && _mapModule->GetFinalLocation() == _pointId);
    if (!_waveProgressGO->IsActiveSelf()) return;

    const bool isShipHere = _mapModule->GetStartLocation() == _pointId;
    // The current wave is not done yet: in wave 3 of 5, 2 are done, the bar stands at 0.4 and the
    // text says 3. A ship at the point counts the waves to the next capture level, one under way
    // those of the voyage.
    const int32_t done = _mapModule->GetCurrentWavesCount() - 1;
    const int32_t total = isShipHere ? toNextLevel : _mapModule->GetTotalWavesCount();
    const char* key = isShipHere ? "MapPoint/CaptureProgress" : "MapPoint/CaptureProgressPath";
    _waveProgressImg->SetFillAmount(static_cast<float>(done) / static_cast<float>(total));
    _waveProgressTxt->SetText(GetValue(key, total - done));
}

void UiBuildingPointWidget::SetMainBuildInfo() {
    const bool isVacant = _mapModule->GetMainBuildInPoint(_pointId) == BuildingType::Empty;
    _mainOffer->Object().SetActive(isVacant && !_defs->MapPointDefs.At(_pointId).IsStart);

    // Describes the building picked in the drop-down, not the one that stands here.
    const BuildingType type = GetSelectedMainBuild();
    _typeMainImg->SetSprite(_spritesDatabase->GetSprite(EnumName(type)));
    _typeMainTxt->SetText(PointTexts::BuildingName(type));
    _typeMainDesc->SetText(PointTexts::BuildingDescription(type));
    _mainOffer->Show(_mapModule->GetMainBuildPrice(type), !isVacant);
}

BuildingType UiBuildingPointWidget::GetSelectedMainBuild() const {
    return BuildingChangeController::GetBuildingType(_mainBuildingDropDown.value().CurrentState());
}

void UiBuildingPointWidget::OpenBuildDropdownMenu() {
    _mainBuildingDropDown.value().OpenList(*_dropDownPivot);
}

void UiBuildingPointWidget::OnPortBuildClick() {
    Purchase(PointTexts::BuildingName(BuildingType::Port), _mapModule->GetPortBuildPrice(_pointId),
             [this] { SharedLogicCommand::MapModule::BuildPortInPoint(_pointId); });
}

void UiBuildingPointWidget::OnDefencesBuildClick() {
    Purchase(GetValue("MapPoint/Defences"), _mapModule->GetDefencesBuildPrice(),
             [this] { SharedLogicCommand::MapModule::BuildDefencesInPoint(_pointId); });
}

void UiBuildingPointWidget::OnMainBuildClick() {
    // Taken once at the click, so the price asked and the building built match even if the
    // drop-down changes while the dialog is open.
    const BuildingType type = GetSelectedMainBuild();
    Purchase(PointTexts::BuildingName(type), _mapModule->GetMainBuildPrice(type),
             [this, type] { SharedLogicCommand::MapModule::BuildMain(_pointId, type); });
}

// Everything is redrawn afterwards: one purchase may put the other offers out of reach.
void UiBuildingPointWidget::Purchase(const std::string& name, int32_t price, std::function<void()> build) {
    // Runs after the player's yes, and after the missing Material has been bought if there was a
    // shortage.
    const auto buildAndRedraw = [this, build = std::move(build)] {
        build();
        Show();
    };
    _purchaseHelper->TryPurchaseMapBuilding(name, price, Callback(buildAndRedraw));
}

}  // namespace ironwake
