/*
 * Shows a tab's localized caption and its chosen or unchosen look, and raises OnTabPressed with
 * the tab's id. A press leaves the look alone until SetActive is called.
 */
#include "ui/widgets/menu_tab.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/localization/localization.h"

namespace ironwake {

REGISTER_COMPONENT(MenuTab);

namespace {

constexpr float kUnchosenCaptionAlpha = 0.6f;

}  // namespace

void MenuTab::SetActive(bool isActive) {
    _isActive = isActive;
    _tabBack->SetSprite(isActive ? _activeTabSprite : _unactiveTabSprite);
    _tabCaption->SetAlpha(isActive ? 1 : kUnchosenCaptionAlpha);
}

// A hidden screen is kept, and so outlives a change of language.
void MenuTab::Wake() {
    WhileAlive(_localization->OnChangeLocale, &MenuTab::ShowCaption);
    ShowCaption();
    // Applies the stored flag, so a choice made before waking is kept.
    SetActive(_isActive);
}

void MenuTab::OnEnable() {
    // A press is reported even when the tab is already active.
    WhileEnabled(_tabButton->OnClick, [this] { OnTabPressed.Raise(_tabId); });
}

void MenuTab::ShowCaption() {
    _tabCaption->SetText(_localization->Get(_tabId));
}

}  // namespace ironwake
