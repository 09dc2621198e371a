#include "app/save_trouble.h"

#include <cstdlib>

#include "engine/platform/application.h"
#include "foundation/localization/localized_string.h"
#include "ui/library/generic_message_box_screen.h"

namespace ironwake::SaveTrouble {

using LocalizedString::GetValue;

void ShowLoadFailure(const std::string& reason) {
    GenericMessageBoxScreen::Show({.Caption = GetValue("Startup/FailedCaption"),
                                   .Description = GetValue("Startup/FailedDescription", reason),
                                   .Icon = "icon_warning",
                                   .ButtonALabel = GetValue("Windows/DeniedPermissionWindow/CloseApp"),
                                   .ButtonAAction = [] { App().Quit(EXIT_FAILURE); },
                                   .AutoHide = false,
                                   .CantClose = true});
}

void ShowSaveFailure(const std::string& reason) {
    GenericMessageBoxScreen::Show({.Caption = GetValue("Startup/SaveFailedCaption"),
                                   .Description = GetValue("Startup/SaveFailedDescription", reason),
                                   .Icon = "icon_warning",
                                   .ButtonALabel = GetValue("Ok")});
}

}  // namespace ironwake::SaveTrouble
