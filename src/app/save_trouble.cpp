/*
 * Tells the player about failures at start-up, in the rules and in saving. ShowRefusal uses a
 * system message, as it serves a start that failed before the first scene; the others use the
 * game's own message box. Load and rules failures go through ShowFinalBox and end the program,
 * while a failed save lets play go on.
 */
#include "app/save_trouble.h"

#include <cstdlib>

#include "base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "foundation/localization/localized_string.h"
#include "shared_logic/storage/storage.h"
#include "ui/library/generic_message_box_screen.h"

namespace ironwake::SaveTrouble {

using LocalizedString::GetValue;

namespace {

void ShowFinalBox(std::string caption, std::string description) {
    const Window& window = Global<Window>();
    // A window that should be shown but that nobody watches has no one to press the button, so the
    // text is logged and the game quits at once. When the window is not meant to be shown, the box
    // still appears within the game.
    if (window.IsShown && !window.IsWatched()) {
        Log::Error("{}. {}", caption, description);
        return App().Quit(EXIT_FAILURE);
    }
    // The box neither hides by itself nor lets itself be closed, which leaves its button, and that
    // quits with a failure code.
    GenericMessageBoxScreen::Show({.Caption = std::move(caption),
                                   .Description = std::move(description),
                                   .Icon = "icon_warning",
                                   .ButtonALabel = GetValue("Windows/DeniedPermissionWindow/CloseApp"),
                                   .ButtonAAction = [] { App().Quit(EXIT_FAILURE); },
                                   .AutoHide = false,
                                   .CantClose = true});
}

}  // namespace

void ShowRefusal(const std::string& reason) {
    // Nothing is lost when no one is watching: main has already written the reason to the error
    // stream.
    if (Global<Window>().IsWatched()) Window::ShowSystemMessage(RefusalText("Startup/FailedCaption"), reason);
}

void ShowLoadFailure(const std::exception& failure) {
    // When the save itself is at fault, a copy of it may put things right.
    const bool isSaveAtFault = dynamic_cast<const StorageError*>(&failure) != nullptr;
    // A StorageError, or anything derived from it, selects the text that also names the data
    // folder, where the save lies. Any other failure gets only its own message.
    ShowFinalBox(GetValue("Startup/FailedCaption"),
                 isSaveAtFault ? GetValue("Startup/SaveDamagedDescription", failure.what(), App().DataFolder())
                               : GetValue("Startup/FailedDescription", failure.what()));
}

void ShowRulesFailure(const std::string& reason) {
    ShowFinalBox(GetValue("SystemErrorException"), GetValue("Startup/RulesFailedDescription", reason));
}

// Unlike the final box, this one has no action on its button and may be closed.
void ShowSaveFailure(const std::string& reason) {
    GenericMessageBoxScreen::Show({.Caption = GetValue("Startup/SaveFailedCaption"),
                                   .Description = GetValue("Startup/SaveFailedDescription", reason),
                                   .Icon = "icon_warning",
                                   .ButtonALabel = GetValue("Ok")});
}

}  // namespace ironwake::SaveTrouble
