/*
 * Builds a card for each active skill, tracks which one is selected and fills a panel with its
 * current level, next level and price. Wake creates the cards and picks the first definition, and
 * OnEnable then subscribes and draws. Card presses, purchases and each enabling all end in
 * UpdateSkillDescription, which reads the level afresh from the skill module and leaves the price
 * area to ShowNextLevel and ShowOffer.
 */
#include "screens/progression/skill_tree_screen.h"

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/localization/localized_string.h"
#include "screens/map/purchase_helper.h"
#include "screens/progression/skill_tree_widget.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/generation_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/skill_tree_module.h"

namespace ironwake {

REGISTER_COMPONENT(SkillTreeScreen);

using LocalizedString::GetValue;

namespace {

// A long row of points is made of narrower ones.
constexpr int kManyLevels = 7;
constexpr float kPointWidth = 23;
constexpr float kNarrowPointWidth = 18;

// To go on from `level`.
int RequiredMapLevel(const SkillTreeDef& def, int level) {
    if (def.MapLevel.empty()) return 0;
    // `level` counts the levels already owned, so it is also the index of the next one's
    // requirement. Past the end the last entry repeats: with {1, 5, 10}, level 1 needs map level 5
    // and level 4 needs 10.
    return level < std::ssize(def.MapLevel) ? def.MapLevel[level] : def.MapLevel.back();
}

std::string LevelLine(int level, const std::string& description) {
    return GetValue("LevelShort") + std::to_string(level) + ": " + description;
}

}  // namespace

std::string SkillTreeScreen::GetDescription(const SkillTreeDef& def, int skillLevel) const {
    using namespace Constants::Skills;
    const auto level = static_cast<float>(skillLevel);
    // Fractions are shown as percentages: a Bonus of 0.05 at level 3 gives 15.
    const float first = def.Bonus * 100 * level;

    // For these two the parameter is shown as it stands instead of as a percentage: 2 stays 2,
    // where another skill's 0.1 becomes 10.
    const bool isSecondACount = def.Id == QuickStart || def.Id == HeavyLaser;
    float second = isSecondACount ? def.SecondParam : def.SecondParam * 100;
    if (def.SecondIncByLevel) second *= level;

    // These two grow with every generation.
    if (def.Id == HardenedHull || def.Id == AdvancedWeapons) {
        // Replaces whatever SecondParam gave. With `first` at 15 and generation 2, `second` is 45.
        second = first * static_cast<float>(_generationModule->GetGeneration() + 1);
    }
    return GetValue("SkillTree/" + def.Id + "/Description", first, second);
}

void SkillTreeScreen::Wake() {
    SpawnSkillsWidgets();
    // OnEnable looks this id up, so it must be set by then; the list of definitions must not be
    // empty.
    _selectedSkillId = _defs->SkillTreeDefs[0].Id;
}

// The map level, the generation and the language may all have changed while the screen was hidden.
void SkillTreeScreen::OnEnable() {
    WhileEnabled(_module->OnSkillPurchased, &SkillTreeScreen::UpdateSkillDescription);
    WhileEnabled(_buySkillBtn->OnClick, &SkillTreeScreen::OnBuyPressed);
    UpdateSkillDescription();
}

void SkillTreeScreen::SpawnSkillsWidgets() {
    for (const SkillTreeDef& def : _defs->SkillTreeDefs) {
        if (!def.IsActive) continue;
        const Ref<SkillTreeWidget> widget = Instantiate(_skillWidgetTemplate, _skillsParent);
        widget->Initialize(def);
        // Initialize has to come first, since it creates the points that get this width. Six
        // levels get 23 each and seven get 18.
        widget->SetProgressPointsWidth(def.Levels < kManyLevels ? kPointWidth : kNarrowPointWidth);
        WhileAlive(widget->OnWidgetPressed, &SkillTreeScreen::OnSkillWidgetPressed);
        _activeWidgets.push_back(widget);
    }
}

void SkillTreeScreen::OnSkillWidgetPressed(const std::string& skillId) {
    _selectedSkillId = skillId;
    UpdateSkillDescription();
}

void SkillTreeScreen::OnBuyPressed() {
    // Nothing is redrawn here: the panel follows when OnSkillPurchased is raised.
    _purchaseHelper->TryPurchaseSkill(&_defs->SkillTreeDefs.At(_selectedSkillId));
}

void SkillTreeScreen::UpdateSkillDescription() {
    const SkillTreeDef& def = _defs->SkillTreeDefs.At(_selectedSkillId);
    for (const Ref<SkillTreeWidget>& widget : _activeWidgets) {
        widget->SetHighlighterActivity(widget->SkillId() == def.Id);
    }
    _skillIcon->SetSprite(_icons->GetIcon(def.Id));
    _skillCaption->SetText(GetValue("SkillTree/" + def.Id + "/Caption"));

    const int level = _module->GetSkillLevel(def.Id);
    // At level 0 the line is hidden, though its text is still set.
    _skillCurrentLevel->Object().SetActive(level > 0);
    _skillCurrentLevel->SetText(LevelLine(level, GetDescription(def, level)));

    const bool hasNextLevel = level < def.Levels;
    _skillNextLevel->Object().SetActive(hasNextLevel);
    if (hasNextLevel) {
        ShowNextLevel(def, level);
    } else {
        ShowOffer(false, GetValue("Max"));
    }
}

void SkillTreeScreen::ShowNextLevel(const SkillTreeDef& def, int level) {
    const int required = RequiredMapLevel(def, level);
    if (_mapModule->GetMapLevel() >= required) {
        _skillNextLevel->SetText(LevelLine(level + 1, GetDescription(def, level + 1)));
        ShowOffer(true, std::to_string(_module->GetSkillCost(def.Id)));
    } else {
        const std::string lock = GetValue("SkillTree/LockedByMapLevel", required);
        _skillNextLevel->SetText(LevelLine(level + 1, lock));
        ShowOffer(false, lock);
    }
}

void SkillTreeScreen::ShowOffer(bool isOnSale, std::string price) {
    _buySkillBtn->Interactable = isOnSale;
    _skillBuyBtnText->SetActive(isOnSale);
    _buySkillCurrency->SetActive(isOnSale);
    _skillCost->SetText(std::move(price));
}

}  // namespace ironwake
