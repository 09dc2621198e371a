#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace ironwake {

class Image;
class Label;
class LocalizeText;
class Sprite;
class Toggle;
class ToggleGroup;

struct PremiumShopTabVisualData {
    std::string Name;
    std::shared_ptr<Sprite> Icon;
    std::string TabType;
};

// One tab of the tabbed shop, underlined while it is chosen. The subscription's tab has a colour of its own.
class UiPremiumShopTab final : public Component {
public:
    Event<> OnSelected;
    Event<> OnUnselect;

    // Raised with the tab's type when code, rather than the player, chooses any tab.
    static Event<std::string>& OnPremiumShopTabSelected();

    static void Fields(auto& self, auto&& field) {
        field("toggle", self._toggle);
        field("text", self._text);
        field("icon", self._icon);
        field("lineImage", self._lineImage);
        field("localizeText", self._localizeText);
        field("selectColor", self._selectColor);
        field("unselectColor", self._unselectColor);
        field("premiumColor", self._premiumColor);
    }

    const std::string& TabType() const { return _data.TabType; }
    void SetToggleGroup(Ref<ToggleGroup> group);
    void SetData(const PremiumShopTabVisualData& data);
    void SelectToggle(bool isSelect, bool fromInitalization);

private:
    void Wake() override;
    void OnToggle(bool isOn);
    void SetColorLine(Color color);

    Ref<Toggle> _toggle;
    Ref<Label> _text;
    Ref<Image> _icon;
    Ref<Image> _lineImage;
    Ref<LocalizeText> _localizeText;
    Color _selectColor = kWhite;
    Color _unselectColor{0.5f, 0.5f, 0.5f, 1};
    Color _premiumColor{1, 0.92f, 0.016f, 1};
    PremiumShopTabVisualData _data;
};

}  // namespace ironwake
