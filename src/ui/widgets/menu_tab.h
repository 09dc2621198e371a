#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Button;
class ILocalization;
class Image;
class Label;
class Sprite;

// One tab of a screen. It only reports presses: the screen says of every tab whether it is the chosen one.
class MenuTab final : public Component {
public:
    Event<std::string> OnTabPressed;

    static void Fields(auto& self, auto&& field) {
        field("tabId", self._tabId);
        field("activeTabSprite", self._activeTabSprite);
        field("unactiveTabSprite", self._unactiveTabSprite);
        field("tabButton", self._tabButton);
        field("tabBack", self._tabBack);
        field("tabCaption", self._tabCaption);
    }

    // Also the key of its caption.
    const std::string& TabId() const { return _tabId; }
    Ref<Button> GetTabButton() const { return _tabButton; }

    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);

private:
    void Wake() override;
    void OnEnable() override;
    void ShowCaption();

    std::string _tabId;
    std::shared_ptr<Sprite> _activeTabSprite;
    std::shared_ptr<Sprite> _unactiveTabSprite;
    Ref<Button> _tabButton;
    Ref<Image> _tabBack;
    Ref<Label> _tabCaption;
    Injected<ILocalization> _localization;
    bool _isActive = false;
};

}  // namespace ironwake
