/*
 * Opens a page and marks the tab with the same id, for the first tab on enabling and then for each
 * tab pressed; the list needs at least one tab, since at(0) throws on an empty one.
 */
#include "ui/widgets/tabbed_screen.h"

namespace ironwake {

void TabbedScreen::ShowScreen(const std::string& screenId) {
    OpenPage(screenId);
    UpdateTabs(screenId);
}

void TabbedScreen::OnEnable() {
    ShowScreen(_tabs.at(0)->TabId());
    for (const Ref<MenuTab>& tab : _tabs) WhileEnabled(tab->OnTabPressed, &TabbedScreen::ShowScreen);
}

void TabbedScreen::UpdateTabs(const std::string& activeScreen) {
    for (const Ref<MenuTab>& tab : _tabs) tab->SetActive(tab->TabId() == activeScreen);
}

}  // namespace ironwake
