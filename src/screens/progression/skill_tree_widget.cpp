/*
 * Draws one skill's card and its row of level points, and turns a press into an event carrying the
 * skill's id. Initialize fixes the identity and creates the points; after that, enabling and
 * purchases only relight them from the level in the skill module.
 */
#include "screens/progression/skill_tree_widget.h"

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/drawing/sprite.h"
#include "engine/canvas/graphics/image.h"
#include "foundation/localization/localized_text.h"
#include "shared_logic/definitions/progression_defs.h"
#include "shared_logic/modules/skill_tree_module.h"

namespace ironwake {

REGISTER_COMPONENT(SkillTreeProgressPoint);
REGISTER_COMPONENT(SkillTreeWidget);

void SkillTreeProgressPoint::SetState(bool isActive) {
    const Ref<Image> back = GetComponent<Image>();
    back->SetSprite(isActive ? _activeSprite : _unactiveSprite);
    back->SetColor(isActive ? _activeColor : _unActiveColor);
}

// Call once per widget: points are appended to the row without clearing earlier ones.
void SkillTreeWidget::Initialize(const SkillTreeDef& def) {
    _skillId = def.Id;
    Object().Name = def.Id;
    _icon->SetSprite(_icons->GetIcon(def.Id));
    _caption->SetKey("SkillTree/" + def.Id + "/Caption");
    for (int level = 0; level < def.Levels; ++level) {
        _progressPoints.push_back(Instantiate(_progressPointTemplate, _progressPointParent));
    }
    UpgradeProgressIndicator();
}

void SkillTreeWidget::SetProgressPointsWidth(float width) {
    for (const Ref<SkillTreeProgressPoint>& point : _progressPoints) RectTransform::Of(point->Object()).SetWidth(width);
}

void SkillTreeWidget::OnEnable() {
    // The id is read at the time of the press, so the subscription may be made before Initialize
    // sets it.
    WhileEnabled(GetComponent<Button>()->OnClick, [this] { OnWidgetPressed.Raise(_skillId); });
    WhileEnabled(_skillTreeModule->OnSkillPurchased, &SkillTreeWidget::UpgradeProgressIndicator);
    UpgradeProgressIndicator();
}

void SkillTreeWidget::UpgradeProgressIndicator() {
    const int level = _skillTreeModule->GetSkillLevel(_skillId);
    // Points count from 0, so level 2 of 5 lights points 0 and 1.
    for (int i = 0; i < std::ssize(_progressPoints); ++i) _progressPoints[i]->SetState(i < level);
}

}  // namespace ironwake
