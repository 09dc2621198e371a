#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

// The buttons that lead from the battle to the menus.

namespace ironwake {

class Button;
class ButtonWithLocker;
class UIManager;

// A group of buttons, each of which opens a full screen and tells analytics that it did.
class ScreenButtons : public Component {
protected:
    // Until the group is disabled. A template may leave a button out.
    void Connect(Ref<Button> button, const char* screen, const char* buttonId);
    void Connect(Ref<ButtonWithLocker> button, const char* screen, const char* buttonId);

private:
    void Open(const char* screen, const char* buttonId);

    Injected<UIManager> _uiManager;
};

// Where the player spends what the battle has earned.
class GameUIButtons final : public ScreenButtons {
public:
    static void Fields(auto& self, auto&& field) {
        field("premiumStoreBtn", self._premiumStoreBtn);
        field("technologyScreenBtn", self._technologyScreenBtn);
        field("temporaryUpgradesBtn", self._temporaryUpgradesBtn);
        field("inventoryButton", self._inventoryButton);
        field("mapOpenBtn", self._mapOpenBtn);
    }

private:
    void OnEnable() override;

    Ref<Button> _premiumStoreBtn;
    Ref<ButtonWithLocker> _technologyScreenBtn;
    Ref<ButtonWithLocker> _temporaryUpgradesBtn;
    Ref<ButtonWithLocker> _inventoryButton;
    Ref<ButtonWithLocker> _mapOpenBtn;
};

// The player's collections.
class GameScreenButtons final : public ScreenButtons {
public:
    static void Fields(auto& self, auto&& field) {
        field("shipsStoreButton", self._shipsStoreButton);
        field("captainsStoreButton", self._captainsStoreButton);
        field("achievementsBtn", self._achievementsBtn);
    }

private:
    void OnEnable() override;

    Ref<ButtonWithLocker> _shipsStoreButton;
    Ref<ButtonWithLocker> _captainsStoreButton;
    Ref<Button> _achievementsBtn;
};

// What belongs along the top edge.
class ScreenHeader final : public ScreenButtons {
public:
    static void Fields(auto& self, auto&& field) {
        field("achievementsBtn", self._achievementsBtn);
        field("settingsBtn", self._settingsBtn);
    }

private:
    void OnEnable() override;

    Ref<Button> _achievementsBtn;
    Ref<Button> _settingsBtn;
};

}  // namespace ironwake
