/*
 * Wires buttons to the screens that they open. Each group connects its buttons in OnEnable, and a
 * click runs Open, which shows the screen and then reports the button's id to analytics. The
 * screen name and the analytics id are separate strings, so either can change without the other.
 */
#include "ui/hud/screen_buttons.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "ui/tutorial/tutorial_lockers.h"
#include "ui/ui_manager.h"

namespace ironwake {

REGISTER_COMPONENT(GameUIButtons);
REGISTER_COMPONENT(GameScreenButtons);
REGISTER_COMPONENT(ScreenHeader);

void ScreenButtons::Connect(Ref<Button> button, const char* screen, const char* buttonId) {
    // The lambda copies the two pointers and not their text, so callers must pass strings that
    // outlive the connection, as literals do.
    if (button) WhileEnabled(button->OnClick, [=, this] { Open(screen, buttonId); });
}

void ScreenButtons::Connect(Ref<ButtonWithLocker> button, const char* screen, const char* buttonId) {
    // Here the locker button itself is what is subscribed to, not its OnClick.
    if (button) WhileEnabled(*button, [=, this] { Open(screen, buttonId); });
}

void ScreenButtons::Open(const char* screen, const char* buttonId) {
    _uiManager->Show(screen);
    AnalyticsLifetimeEventsHelper::ScreenTransitionButton(buttonId);
}

// The connections end when the group is disabled, so they are made anew each time it is enabled.
void GameUIButtons::OnEnable() {
    Connect(_premiumStoreBtn, "ShopScreen", "OpenPremiumShopScreen");
    Connect(_technologyScreenBtn, "TechnologyScreen", "TechnologyScreen");
    Connect(_temporaryUpgradesBtn, "TemporaryUpgradesDialog", "OpenTemporaryUpgrades");
    Connect(_inventoryButton, "InventoryDialog", "OpenInventory");
    Connect(_mapOpenBtn, "MapScreen", "OpenMap");
}

void GameScreenButtons::OnEnable() {
    Connect(_shipsStoreButton, "ShipsStoreDialog", "OpenShipsStore");
    Connect(_captainsStoreButton, "CaptainsStoreDialog", "OpenCaptainsStore");
    Connect(_achievementsBtn, "AchievementsDialog", "OpenAchievements");
}

void ScreenHeader::OnEnable() {
    Connect(_achievementsBtn, "AchievementsDialog", "OpenAchievements");
    Connect(_settingsBtn, "SettingsScreen", "OpenSettings");
}

}  // namespace ironwake
