/*
 * Holds start-up until the permission is granted. AskForSave completes at once if it is; otherwise
 * a dialog's button leads to the system's question or its settings page, and HandleResult looks at
 * the outcome. A refusal opens another dialog whose button leads back to HandleResult, so the loop
 * ends only with the permission or with quitting. Buttons and routine hold a bare `this`, so the
 * task must outlive them.
 */
#include "app/tasks/task_ask_for_permissions.h"

#include "engine/platform/application.h"
#include "engine/platform/permissions.h"
#include "engine/scene/time.h"
#include "foundation/localization/localized_string.h"
#include "foundation/runtime/update_provider.h"
#include "ui/generic_dialog.h"
#include "ui/ui_manager.h"

namespace ironwake {

using LocalizedString::GetValue;

namespace {

constexpr std::string_view kPermission = "android.permission.WRITE_EXTERNAL_STORAGE";

// Counted in frames that run, so it does not pass while the system's own question has the game paused.
constexpr float kAnswerSeconds = 1;

}  // namespace

void TaskAskForPermissions::AskForSave() {
    if (_permissions->IsGranted(kPermission)) return Complete();
    Explain("Windows/ExplainForPermissionWindow/Header", "Windows/ExplainForPermissionWindow/MainText")
        .AddSecondButton(GetValue("Ok"), [this] { RequestPermission(); });
}

void TaskAskForPermissions::SaveSystemDisabled() {
    ExplainRefusal("Windows/DeniedPermissionWindow/MainText")
        .AddSecondButton(GetValue("Windows/DeniedPermissionWindow/Retry"), [this] { RequestPermission(); });
}

void TaskAskForPermissions::SaveSystemDisabledTotally() {
    ExplainRefusal("Windows/DeniedPermissionDontAskAgainWindow/MainText")
        .AddSecondButton(GetValue("Windows/DeniedPermissionDontAskAgainWindow/OpenSettings"),
                         [this] { OpenSettings(); });
}

// Returns the open dialog so that each caller can add its own buttons. The back key is ignored, so
// the dialog cannot be dismissed that way with the task left uncompleted.
GenericDialog& TaskAskForPermissions::Explain(std::string_view captionKey, std::string_view textKey) {
    return _uiManager->Show<GenericDialog>(GuiScreenType::Dialog)
        ->Reset()
        .AddCaption(GetValue(captionKey))
        .AddDescription(GetValue(textKey))
        .IgnoreBackKey();
}

GenericDialog& TaskAskForPermissions::ExplainRefusal(std::string_view textKey) {
    return Explain("Windows/DeniedPermissionWindow/Header", textKey)
        .AddFirstButton(GetValue("Windows/DeniedPermissionWindow/CloseApp"), [] { App().Quit(); });
}

void TaskAskForPermissions::RequestPermission() {
    _updateProvider->StartRoutine(HandleResult());
    _permissions->Request(kPermission);
}

void TaskAskForPermissions::OpenSettings() {
    _updateProvider->StartRoutine(HandleResult());
    _permissions->OpenApplicationSettings();
}

// Nothing reports the answer, so it is polled once, after a second of frames: at 0.25 s a frame,
// the fourth frame ends the wait. Unscaled time keeps a slowed or stopped game clock from
// stretching it.
Routine TaskAskForPermissions::HandleResult() {
    for (float waited = 0; waited < kAnswerSeconds; waited += Time::UnscaledDelta()) co_await EndOfFrame();

    if (_permissions->IsGranted(kPermission)) {
        // Android asks for an explanation after a plain refusal, but not once the player has
        // barred further questions. Then only the settings page can help.
        Complete();
    } else if (_permissions->ShouldExplain(kPermission)) {
        SaveSystemDisabled();
    } else {
        SaveSystemDisabledTotally();
    }
}

}  // namespace ironwake
