/*
 * Declares a screen component whose scene references are bound by name in Fields and whose game
 * data comes through Injected members. Its own state is just the selected id and the spawned
 * cards; levels, costs and map progress are asked from the modules at each redraw. A redraw runs
 * from UpdateSkillDescription through ShowNextLevel to ShowOffer when a next level exists, or
 * straight to ShowOffer at the top level.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Button;
class Definitions;
class GenerationModule;
class Image;
class Label;
class MapModule;
class PurchaseHelper;
class SkillIconsData;
class SkillTreeModule;
class SkillTreeWidget;
struct SkillTreeDef;

// The technology screen's page of skills: a card for each, and a panel that describes and sells the chosen one.
class SkillTreeScreen final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("skillWidgetTemplate", self._skillWidgetTemplate);
        field("skillsParent", self._skillsParent);
        field("skillIcon", self._skillIcon);
        field("skillCaption", self._skillCaption);
        field("skillCurrentLevel", self._skillCurrentLevel);
        field("skillNextLevel", self._skillNextLevel);
        field("skillCost", self._skillCost);
        field("skillBuyBtnText", self._skillBuyBtnText);
        field("buySkillBtn", self._buySkillBtn);
        field("buySkillCurrency", self._buySkillCurrency);
    }

    // What the skill does at a level, in words.
    std::string GetDescription(const SkillTreeDef& def, int skillLevel) const;

private:
    void Wake() override;
    void OnEnable() override;

    void SpawnSkillsWidgets();
    void OnSkillWidgetPressed(const std::string& skillId);
    void OnBuyPressed();

    void UpdateSkillDescription();
    // Call only while `level` is below the skill's last one, since it describes `level + 1`.
    void ShowNextLevel(const SkillTreeDef& def, int level);
    // `price` is shown even when nothing is on sale, so it may carry the reason instead of a cost.
    void ShowOffer(bool isOnSale, std::string price);

    Ref<SkillTreeWidget> _skillWidgetTemplate;
    Ref<SceneObject> _skillsParent;
    Ref<Image> _skillIcon;
    Ref<Label> _skillCaption;
    Ref<Label> _skillCurrentLevel;
    Ref<Label> _skillNextLevel;
    Ref<Label> _skillCost;
    Ref<SceneObject> _skillBuyBtnText;
    Ref<Button> _buySkillBtn;
    Ref<SceneObject> _buySkillCurrency;

    // Must be the id of an entry in SkillTreeDefs, as each redraw and purchase looks it up there.
    std::string _selectedSkillId;
    // Filled in Wake, in the order of the definitions without the inactive ones.
    std::vector<Ref<SkillTreeWidget>> _activeWidgets;

    Injected<Definitions> _defs;
    Injected<SkillTreeModule> _module;
    Injected<MapModule> _mapModule;
    Injected<GenerationModule> _generationModule;
    Injected<PurchaseHelper> _purchaseHelper;
    Injected<SkillIconsData> _icons;
};

}  // namespace ironwake
