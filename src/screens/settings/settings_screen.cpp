/*
 * Shows the stored settings on the toggles at wake, then writes each change straight back, so
 * there is no step to confirm or cancel. The language list gets its controller once, in Start; a
 * button opens it, and disabling the screen closes it. The link buttons are shown or hidden at
 * each enable, according to the addresses in the config.
 */
#include "screens/settings/settings_screen.h"

#include "base/globals.h"
#include "base/version.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/label.h"
#include "engine/platform/device.h"
#include "foundation/config/config.h"
#include "foundation/core/collections/list_search.h"
#include "foundation/localization/localization.h"
#include "foundation/settings/game_settings.h"
#include "services/account/send_feedback_utility.h"
#include "shared_logic/definitions/definitions.h"

namespace ironwake {

REGISTER_COMPONENT(SettingsScreen);

std::string LanguageChangeController::CurrentState() const {
    return _locData->CurrentLocale();
}

void LanguageChangeController::SetCurrentState(const std::string& id) {
    DropDownListController::SetCurrentState(id);
    _locData->SetCurrentLocale(id);
}

std::string LanguageChangeController::GetNameById(const std::string& id) const {
    const LanguagesDefs* language = FindBy(_defs->LanguagesDefs, &LanguagesDefs::Id, id);
    // An id without a definition is shown as it stands.
    return language ? std::string(language->Language) : id;
}

// Before any handler is attached, so that opening the screen changes nothing.
void SettingsScreen::Wake() {
    _graphicsToggle->SetOn(_gameSettings->MaxGraphics.Val());
    _soundsToggle->SetOn(_gameSettings->SoundsEnable.Val());
    _musicToggle->SetOn(_gameSettings->MusicEnable.Val());
    _version->SetText(Format("{0} {1}", kGameName, kGameVersion));
}

void SettingsScreen::Start() {
    std::vector<std::string> ids;
    for (const LanguagesDefs& language : _defs->LanguagesDefs) {
        // Languages that are switched off in the definitions are not offered. The rest keep the
        // order they have there.
        if (language.IsActive) ids.push_back(language.Id);
    }
    _languageChangeController = std::make_unique<LanguageChangeController>(_dropDownListTemplate, Object(), ids);
}

void SettingsScreen::OnEnable() {
    WhileEnabled(_graphicsToggle->OnValueChanged, &SettingsScreen::OnGraphicsChanged);
    WhileEnabled(_soundsToggle->OnValueChanged, &SettingsScreen::OnSoundChanged);
    WhileEnabled(_musicToggle->OnValueChanged, &SettingsScreen::OnMusicChanged);
    WhileEnabled(_changeLangBtn->OnClick, &SettingsScreen::ChangeLangBtn);

    Link(*_discordBtn, _config->DiscordLink);
    Link(*_facebookBtn, _config->FacebookLink);
    Link(*_vkBtn, _config->VKLink);
    Link(*_moreGamesBtn, _config->MoreGamesLink);
    Link(*_rateUsBtn, _config->PlayMarketLink);

    // Hidden by the same rule as the links, but it starts a feedback message instead of opening an
    // address, so it can't go through Link.
    _supportBtn->Object().SetActive(!_config->SupportEmail.empty());
    WhileEnabled(_supportBtn->OnClick, [] { SendFeedbackUtility::SendFeedback(); });
}

// The back key may hide the screen with its list open.
void SettingsScreen::OnDisable() {
    // The controller is made in Start, so a disable that comes earlier finds none.
    if (_languageChangeController) _languageChangeController->CloseList();
}

void SettingsScreen::OnGraphicsChanged(bool isHigh) {
    _gameSettings->MaxGraphics.SetVal(isHigh);
    // ApplySettings takes no argument, so the new value has to be stored before the call.
    GameSettings::ApplySettings();
}

void SettingsScreen::OnSoundChanged(bool isOn) {
    _gameSettings->SoundsEnable.SetVal(isOn);
}

void SettingsScreen::OnMusicChanged(bool isOn) {
    _gameSettings->MusicEnable.SetVal(isOn);
}

void SettingsScreen::ChangeLangBtn() {
    // Relies on Start having made the controller. The button goes along as the object that the
    // list is opened for.
    _languageChangeController->OpenList(_changeLangBtn->Object());
}

void SettingsScreen::Link(Button& button, const std::string& url) {
    button.Object().SetActive(!url.empty());
    // The address is captured by value, because the handler runs long after the reference passed
    // to Link may have ended.
    WhileEnabled(button.OnClick, [url] { Global<Device>().OpenUrl(url); });
}

}  // namespace ironwake
