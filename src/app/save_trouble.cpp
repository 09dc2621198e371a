#include "app/save_trouble.h"

#include <cstdlib>

#include "engine/platform/application.h"
#include "foundation/localization/localized_string.h"
#include "ui/library/generic_message_box_screen.h"

namespace ironwake::SaveTrouble {

using LocalizedString::GetValue;

namespace {

void ShowFinalBox(std::string caption, std::string description) {
    GenericMessageBoxScreen::Show({.Caption = std::move(caption),
                                   .Description = std::move(description),
                                   .Icon = "icon_warning",
                                   .ButtonALabel = GetValue("Windows/DeniedPermissionWindow/CloseApp"),
                                   .ButtonAAction = [] { App().Quit(EXIT_FAILURE); },
                                   .AutoHide = false,
                                   .CantClose = true});
}

}  // namespace

void ShowLoadFailure(const std::string& reason) {
    ShowFinalBox(GetValue("Startup/FailedCaption"), GetValue("Startup/FailedDescription", reason));
}

void ShowRulesFailure(const std::string& reason) {
    ShowFinalBox(GetValue("SystemErrorException"), GetValue("Startup/RulesFailedDescription", reason));
}

void ShowSaveFailure(const std::string& reason) {
    GenericMessageBoxScreen::Show({.Caption = GetValue("Startup/SaveFailedCaption"),
                                   .Description = GetValue("Startup/SaveFailedDescription", reason),
                                   .Icon = "icon_warning",
                                   .ButtonALabel = GetValue("Ok")});
}

}  // namespace ironwake::SaveTrouble
