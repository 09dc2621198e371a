/*
 * Sells lasting skills one level at a time and answers what they cost and give. The state holds
 * entries for bought skills only, and a missing entry reads as level 0. The level owned drives
 * everything else: the bonus, the next price and the map level asked for.
 */
#include "shared_logic/modules/skill_tree_module.h"

#include <algorithm>

#include "base/enum_names.h"
#include "foundation/core/collections/list_search.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/host/currency_reports.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/money_module.h"

namespace ironwake {
namespace {

// MapLevel is indexed by the levels already owned, and its last entry serves all levels beyond.
// With {2, 5, 9}, owning 1 level asks for map level 5, and owning 4 asks for 9. An empty list asks
// for nothing.
int32_t MapLevelNeeded(const SkillTreeDef& def, int32_t ownedLevel) {
    if (def.MapLevel.empty()) return 0;
    return def.MapLevel[std::min<size_t>(ownedLevel, def.MapLevel.size() - 1)];
}

}  // namespace

const SkillState* SkillTreeModule::GetSkillState(std::string_view id) const {
    return FindBy(State.ActiveSkills, &SkillState::Id, id);
}

const SkillTreeDef* SkillTreeModule::GetSkillDef(std::string_view id) const {
    return _defs->SkillTreeDefs.Find(id);
}

int32_t SkillTreeModule::GetSkillLevel(std::string_view id) const {
    const SkillState* skill = GetSkillState(id);
    return skill ? skill->Level : 0;
}

// Grows in a straight line: a Bonus of 0.5 at level 3 gives 1.5. An unknown or unbought skill
// gives 0.
float SkillTreeModule::GetBonus(std::string_view id) const {
    const SkillTreeDef* def = GetSkillDef(id);
    return def ? def->Bonus * static_cast<float>(GetSkillLevel(id)) : 0;
}

int32_t SkillTreeModule::GetSkillCost(std::string_view id) const {
    const SkillTreeDef* def = GetSkillDef(id);
    // The price rises with each level: at a Cost of 50, the first level costs 50 and the third
    // 150.
    return def ? HollinMathf::WrappingMultiply(def->Cost, GetSkillLevel(id) + 1) : -1;
}

bool SkillTreeModule::CanPurchase(std::string_view id) const {
    const SkillTreeDef* def = GetSkillDef(id);
    if (!def) return false;

    const int32_t level = GetSkillLevel(id);
    if (level >= def->Levels || _mapModule->GetMapLevel() < MapLevelNeeded(*def, level)) return false;
    return _moneyModule->EnoughMoney(GetCurrency(), GetSkillCost(id));
}

bool SkillTreeModule::PurchaseSkill(const std::string& id) {
    if (!CanPurchase(id)) return false;
    const int32_t price = GetSkillCost(id);
    // A free level skips the payment altogether.
    if (price != 0 && !_moneyModule->SpendCurrency(GetCurrency(), price)) return false;

    // Reported before the level goes up, so the first purchase of a skill carries level 0.
    Reports().CurrencySpent(EnumName(GetCurrency()), id, std::to_string(price), Constants::AnalyticsSource::SkillTree,
                            std::to_string(GetSkillLevel(id)));
    SkillState* skill = FindBy(State.ActiveSkills, &SkillState::Id, id);
    if (!skill) skill = &State.ActiveSkills.emplace_back(SkillState{.Id = id});
    HollinMathf::WrappingIncrement(skill->Level);
    // A skill once bought is never removed, so the id still finds it at delivery.
    OnSkillPurchased.ScheduleLive([this, id] { return *GetSkillState(id); });
    return true;
}

std::vector<std::string_view> SkillTreeModule::QueryNames() const {
    return {"GetSkillState", "GetSkillDef", "GetSkillLevel", "GetBonus", "GetSkillCost", "CanPurchase", "GetCurrency"};
}

}  // namespace ironwake
