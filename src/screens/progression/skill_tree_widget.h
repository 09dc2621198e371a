#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "screens/progression/icon_table.h"

namespace ironwake {

class Image;
class LocalizeText;
class SkillTreeModule;
struct SkillTreeDef;

// The icons of the skills, by id.
class SkillIconsData final : public IconTable {};

// One level of a skill, lit once it is learned.
class SkillTreeProgressPoint final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("activeSprite", self._activeSprite);
        field("unactiveSprite", self._unactiveSprite);
        field("activeColor", self._activeColor);
        field("unActiveColor", self._unActiveColor);
    }

    void SetState(bool isActive);

private:
    std::shared_ptr<Sprite> _activeSprite;
    std::shared_ptr<Sprite> _unactiveSprite;
    Color _activeColor = kWhite;
    Color _unActiveColor = kWhite;
};

// The card of one skill, with a point for each of its levels. Pressing it asks for the skill's details.
class SkillTreeWidget final : public Component {
public:
    Event<std::string> OnWidgetPressed;

    static void Fields(auto& self, auto&& field) {
        field("icon", self._icon);
        field("caption", self._caption);
        field("highlighter", self._highlighter);
        field("progressPointTemplate", self._progressPointTemplate);
        field("progressPointParent", self._progressPointParent);
    }

    const std::string& SkillId() const { return _skillId; }

    void Initialize(const SkillTreeDef& def);
    void SetProgressPointsWidth(float width);
    void SetHighlighterActivity(bool isActive) { _highlighter->SetActive(isActive); }

private:
    void OnEnable() override;
    void UpgradeProgressIndicator();

    Ref<Image> _icon;
    Ref<LocalizeText> _caption;
    Ref<SceneObject> _highlighter;
    Ref<SkillTreeProgressPoint> _progressPointTemplate;
    Ref<SceneObject> _progressPointParent;

    std::string _skillId;
    std::vector<Ref<SkillTreeProgressPoint>> _progressPoints;

    Injected<SkillTreeModule> _skillTreeModule;
    Injected<SkillIconsData> _icons;
};

}  // namespace ironwake
