/*
 * Fills a badge with an icon and a text for what a map point offers. SetSpecialMechanicView hides
 * the badge and then picks a method by the point's type; that method asks MapModule for the amount
 * and gives up if it is zero. ShowBadge is the only place that turns the object on again, so
 * leaving early is enough to keep it hidden. A boss has no amount to test and gets a fixed icon
 * and description.
 */
#include "screens/map/ui_mechanic_point_widget.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/localization/localized_string.h"
#include "screens/map/point_texts.h"
#include "screens/progression/mutation_icons.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/map_module.h"
#include "ui/library/sprites_database.h"
#include "ui/widgets/currency_widgets.h"

namespace ironwake {

REGISTER_COMPONENT(UiMechanicPointWidget);

namespace {

// Gives the flag a name at the call sites, where a bare true would not say that the level after
// the current one is meant.
constexpr bool kNextLevel = true;
// Added to the label's own font size: a label of size 20 shows the bonus at 24.
constexpr float kEmphasis = 4;

}  // namespace

void UiMechanicPointWidget::SetSpecialMechanicView(bool isShow, const std::string& mapPointId) {
    // Hidden before anything is decided, so a badge from an earlier selection cannot linger when
    // the new point yields nothing.
    Object().SetActive(false);
    if (!isShow) return;

    const MapPointDef& def = _defs->MapPointDefs.At(mapPointId);
    // There is no default case: a type added to PointType without a case here falls through to the
    // end and leaves the badge hidden.
    switch (def.InitPointType) {
        case PointType::Empty: return;
        case PointType::TechNode: return ShowMutation(def);
        case PointType::TradePost: return ShowTradePost(def.Id);
        case PointType::ResGenerator: return ShowResources(def.Id);
        case PointType::Treasure: return ShowTreasure(def.Id);
        case PointType::Boss:
            return ShowBadge(_spritesDatabase->GetSprite("icn_sea_enemy"),
                             LocalizedString::GetValue("MapPoint/BossMechanicDesc"));
    }
}

void UiMechanicPointWidget::ShowMutation(const MapPointDef& def) {
    const Decimal bonus = _mapModule->GetMutationBonus(def.Id, kNextLevel);
    if (bonus == 0) return;

    const MutationDef& mutation = _defs->MutationDefs.At(def.PointMechanicsId);
    // While sailing, the start location is still the point the ship has left, so having arrived is
    // checked as well. Only then is the bonus green and the arrow shown.
    const bool isShipHere = _mapModule->IsReachedPoint() && _mapModule->GetStartLocation() == def.Id;
    const std::string value =
        Format("<b><size={0}><color={1}>+{2}%</color></size></b>", _valueMechanic->FontSize() + kEmphasis,
               isShipHere ? "green" : "white", PointTexts::MutationPercent(bonus));
    ShowBadge(_mutationIcons->GetSprite(mutation.Category), PointTexts::MutationYield(mutation, value), isShipHere);
}

void UiMechanicPointWidget::ShowTradePost(const std::string& id) {
    const float bonus = _mapModule->GetNextTradePostBonus(id, kNextLevel);
    if (bonus != 0) ShowBadge(CurrencySprite(CurrencyType::Soft), "+" + PointTexts::TradePostYield(bonus));
}

void UiMechanicPointWidget::ShowResources(const std::string& id) {
    // The currency comes first because the count is asked for in that currency; the count alone
    // decides whether the badge appears.
    const CurrencyType currency = _mapModule->GetResName(id, kNextLevel);
    const int32_t count = _mapModule->GetResCount(id, currency, kNextLevel);
    if (count != 0) ShowBadge(CurrencySprite(currency), "+" + PointTexts::ResourceYield(count, currency));
}

void UiMechanicPointWidget::ShowTreasure(const std::string& id) {
    // Unlike the other yields, this lookup takes no level flag.
    const int32_t gems = _mapModule->GetTreasureBonus(id);
    if (gems == 0) return;
    ShowBadge(CurrencySprite(CurrencyType::Hard),
              "+" + LocalizedString::GetValue("MapPoint/TreasureMechanicDesc", gems));
}

// The object is activated last, so the badge never appears with the previous icon or text. Callers
// that omit isBeingRaised switch the arrow off.
void UiMechanicPointWidget::ShowBadge(std::shared_ptr<Sprite> icon, std::string text, bool isBeingRaised) {
    _iconMechanic->SetSprite(std::move(icon));
    _valueMechanic->SetText(std::move(text));
    _arrow->SetActive(isBeingRaised);
    Object().SetActive(true);
}

}  // namespace ironwake
