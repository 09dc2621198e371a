/*
 * Fills a dialog for one point at one level: caption, picture and stars first, then a list of
 * reward entries. The Set methods called from Show each decide whether they apply, and the order
 * of those calls is the order in which entries are added. SetLevelUp differs: it adds no entry but
 * fills or hides the progress block. Level 1 stands for the first capture, which alone brings the
 * map progress, the treasure and the point's own reward.
 */
#include "screens/map/capture_point_dialog.h"

#include <algorithm>

#include "base/enum_names.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/collections/list_search.h"
#include "foundation/localization/localized_string.h"
#include "screens/map/capture_stars.h"
#include "screens/map/point_texts.h"
#include "screens/progression/mutation_icons.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/map_module.h"
#include "ui/library/sprites_database.h"
#include "ui/ui_manager.h"
#include "ui/widgets/currency_widgets.h"
#include "ui/widgets/destroy_children.h"
#include "ui/widgets/reward_widget.h"

namespace ironwake {

using LocalizedString::GetValue;

REGISTER_COMPONENT(CapturePointDialog);

namespace {

constexpr int kFirstCapture = 1;
constexpr char kCoinsSprite[] = "Chest_soft";

// The rules pay a capture level from the entry before it.
template <class Yield>
Yield YieldAt(const std::vector<Yield>& yields, int level) {
    // With three entries, level 1 reads index 0, level 3 reads index 2, and level 5 stays at index
    // 2. The level must be at least 1 and the list must not be empty: otherwise the subtraction
    // wraps around and `at` throws.
    return yields.at(std::min<size_t>(level, yields.size()) - 1);
}

}  // namespace

void CapturePointDialog::Show(const std::string& pointDefId, const std::string& currency, int level,
                              std::function<void()> onShow) {
    const MapPointDef& pointDef = _defs->MapPointDefs.At(pointDefId);
    // The first capture is pictured by the point's own type, later levels by its main building.
    const std::string kind =
        level == kFirstCapture ? EnumName(pointDef.InitPointType) : EnumName(_map->GetMainBuildInPoint(pointDefId));
    _typeName->SetText(GetValue("CapturePointDialog/DialogCaption", GetValue(pointDef.Name)));
    _typeImage->SetSprite(_spriteDatabase->GetSprite(kind));
    _levelDescription->SetText(GetValue("CapturePointDialog/DialogCapture", level));
    _stars->Show(level);

    // A dialog that the back key has hidden comes back with its old entries.
    DestroyChildren(*_contenrReward);
    SetCurrency(currency);
    SetMutation(pointDef, level);
    SetAfKCurrency(pointDef, level);
    SetResGenerated(pointDef, level);
    SetLevelUp(pointDef, level);
    SetHard(pointDef, level);
    SetReward(pointDef, level);

    // The dialog can be shown again, and without this the handler of the previous point would run
    // as well.
    _receiveBtn->OnClick.Clear();
    _receiveBtn->OnClick.Add([this, onShow = std::move(onShow)] {
        // The callback runs before the dialog closes. It may be empty, and then the button only
        // closes.
        if (onShow) Guarded(onShow);
        _uiManager->Close(Object());
    });
}

void CapturePointDialog::SetCurrency(const std::string& currency) {
    if (currency != "0") AddEntry().SetReward(kCoinsSprite, GetValue("ChestDialog/SoftReward", currency));
}

void CapturePointDialog::SetMutation(const MapPointDef& pointDef, int level) {
    if (pointDef.InitPointType != PointType::TechNode || pointDef.PointMechanicsId.empty()) return;

    const MutationDef& mutation = _defs->MutationDefs.At(pointDef.PointMechanicsId);
    const Decimal bonus = _calculator->GetMutationBonusWithLevelPoint(mutation.Id, level);
    // A bonus of zero gets no entry, rather than a line that promises +0%.
    if (bonus == 0) return;

    const std::string value = Format("<b><size=40>+{0}%</size></b>", PointTexts::MutationPercent(bonus));
    AddEntry().SetReward(_mutationIcons->GetSprite(mutation.Category), PointTexts::MutationYield(mutation, value));
}

void CapturePointDialog::SetAfKCurrency(const MapPointDef& pointDef, int level) {
    const std::string id = _map->GetMainBuildIdInPoint(pointDef.Id);
    // The id is the key for the lookup below, so without one there is nothing to show.
    if (_map->GetMainBuildInPoint(pointDef.Id) != BuildingType::TradePost || id.empty()) return;

    const float coeff = YieldAt(_defs->WelcomeBonusInPointDefs.At(id).Coeffs, level);
    // The coefficient is a multiplier and only the part above 1 is a gain: 1.25 is passed on as
    // 0.25.
    AddEntry().SetReward(kCoinsSprite, PointTexts::TradePostYield(coeff - 1));
}

void CapturePointDialog::SetResGenerated(const MapPointDef& pointDef, int level) {
    const BuildingType building = _map->GetMainBuildInPoint(pointDef.Id);
    const bool isMine = building == BuildingType::Mine;
    const std::string id = _map->GetMainBuildIdInPoint(pointDef.Id);
    if ((!isMine && building != BuildingType::Laboratory) || id.empty()) return;

    const ResourceGeneratorDef& generator = _defs->ResourceGeneratorDefs.At(id);
    // A mine reads the material list of its generator and a laboratory the technology list, both
    // by capture level.
    const int32_t count = YieldAt(isMine ? generator.MaterialCount : generator.TechCount, level);
    const CurrencyType currency = isMine ? CurrencyType::Material : CurrencyType::Technology;
    AddEntry().SetReward(CurrencySprite(currency), PointTexts::ResourceYield(count, currency));
}

void CapturePointDialog::SetLevelUp(const MapPointDef& pointDef, int level) {
    const bool isNewKeyPoint = level == kFirstCapture && pointDef.IsLevelPoint;
    // Set in both cases, since a dialog that is shown again keeps the state the last point left.
    _progressGO->SetActive(isNewKeyPoint);
    if (!isNewKeyPoint) return;

    const int32_t mapLevel = _map->GetMapLevel();
    const int32_t captured = _map->GetCountCaptureKeyPoint();
    // A count that exactly matches the need is taken as a map level just gained.
    const bool hasRisen = captured == _map->GetNeedKeyForLevel();
    // The list starts at 0, so at map level 3 index 3 is the fourth row. At the highest level the
    // index steps back by one to stay within the list.
    const MapLevelDef& next = _defs->MapLevelDefs[_map->IsMaxMapLevel() ? mapLevel - 1 : mapLevel];
    // After a rise the goal equals the count, so the bar is full. Otherwise 3 captured points
    // towards a goal of 5 fill it to 0.6.
    const int32_t goal = hasRisen ? captured : next.CountCapturePoints;

    _uptradeDesc->Object().SetActive(hasRisen);
    _uptradeDesc->SetText(GetValue("CapturePointDialog/Upg"));
    _progressFillImg->SetFillAmount(static_cast<float>(captured) / static_cast<float>(goal));
    _progressDescription->SetText(GetValue("CapturePointDialog/MapDesc", mapLevel, captured, goal));
}

void CapturePointDialog::SetHard(const MapPointDef& pointDef, int level) {
    if (level != kFirstCapture || pointDef.InitPointType != PointType::Treasure) return;
    // PointMechanicsId is a key into a table that depends on the point's type: treasures here,
    // mutations in SetMutation.
    AddFirstRewardOf(_defs->TreasureInPointDefs.At(pointDef.PointMechanicsId).RewardId);
}

void CapturePointDialog::SetReward(const MapPointDef& pointDef, int level) {
    // This comes on top of a treasure's reward, so a point can get an entry for each.
    if (level == kFirstCapture && !pointDef.RewardId.empty()) AddFirstRewardOf(pointDef.RewardId);
}

void CapturePointDialog::AddFirstRewardOf(const std::string& rewardId) {
    // Shows a single row for the id, and adds no entry if none is found.
    if (const RewardDef* reward = FindBy(_defs->RewardDefs.Rows(), &RewardDef::RewardId, rewardId)) {
        AddEntry().SetReward(*reward);
    }
}

RewardWidget& CapturePointDialog::AddEntry() {
    // The template must carry a RewardWidget. The new entry lives under the container that Show
    // empties, so the reference must not be kept beyond the next Show.
    return *Instantiate(_rewardTemplate, _contenrReward)->GetComponent<RewardWidget>();
}

}  // namespace ironwake
