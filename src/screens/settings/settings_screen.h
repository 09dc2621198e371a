/*
 * Ties the switches to the game settings and the link buttons to the config, and leaves the choice
 * of language to a controller that the screen owns. That controller answers the drop-down list's
 * questions: which entry is current, what each is called, and what to do when one is picked.
 * Neither class keeps a copy of a setting, so the settings and the localization remain the only
 * source.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/core/di/injected.h"
#include "ui/widgets/drop_down_list.h"

namespace ironwake {

class Config;
class Definitions;
class GameSettings;
class ILocalization;
class Toggle;

// The list of languages, each under its own name for itself.
class LanguageChangeController final : public DropDownListController {
public:
    using DropDownListController::DropDownListController;

    std::string CurrentState() const override;
    // Goes through the base class first, then switches the locale of the whole game.
    void SetCurrentState(const std::string& id) override;
    // Gives back the id itself when the definitions don't know it.
    std::string GetNameById(const std::string& id) const override;

private:
    Injected<Definitions> _defs;
    Injected<ILocalization> _locData;
};

// The device's switches, the language, and the ways to reach the game's makers. None of it is part of the saved game.
class SettingsScreen final : public Component {
public:
    // Pairs a name with each scene reference, for whatever visitor is passed in. The injected
    // services and the language controller are not listed, as they are supplied in code.
    static void Fields(auto& self, auto&& field) {
        field("dropDownListTemplate", self._dropDownListTemplate);
        field("graphicsToggle", self._graphicsToggle);
        field("soundsToggle", self._soundsToggle);
        field("musicToggle", self._musicToggle);
        field("discordBtn", self._discordBtn);
        field("facebookBtn", self._facebookBtn);
        field("vkBtn", self._vkBtn);
        field("moreGamesBtn", self._moreGamesBtn);
        field("supportBtn", self._supportBtn);
        field("rateUsBtn", self._rateUsBtn);
        field("changeLangBtn", self._changeLangBtn);
        field("version", self._version);
    }

private:
    void Wake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnGraphicsChanged(bool isHigh);
    void OnSoundChanged(bool isOn);
    void OnMusicChanged(bool isOn);
    void ChangeLangBtn();

    // A button without an address is left out.
    void Link(Button& button, const std::string& url);

    Ref<SceneObject> _dropDownListTemplate;
    Ref<Toggle> _graphicsToggle;
    Ref<Toggle> _soundsToggle;
    Ref<Toggle> _musicToggle;
    Ref<Button> _discordBtn;
    Ref<Button> _facebookBtn;
    Ref<Button> _vkBtn;
    Ref<Button> _moreGamesBtn;
    Ref<Button> _supportBtn;
    Ref<Button> _rateUsBtn;
    Ref<Button> _changeLangBtn;
    Ref<Label> _version;

    // Null until Start has run, which is why OnDisable tests it.
    std::unique_ptr<LanguageChangeController> _languageChangeController;

    Injected<GameSettings> _gameSettings;
    Injected<Config> _config;
    Injected<Definitions> _defs;
};

}  // namespace ironwake
