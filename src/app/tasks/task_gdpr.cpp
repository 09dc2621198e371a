/*
 * Completes at once if consent is stored; otherwise the dialog's callback stores it before
 * completing, so the steps that follow already find it in the preferences.
 */
#include "app/tasks/task_gdpr.h"

#include "engine/platform/application.h"
#include "ui/gdpr_dialog.h"
#include "ui/ui_manager.h"

namespace ironwake {

namespace {

constexpr std::string_view kAcceptedKey = "accepted_GDPR";

}  // namespace

void TaskGDPR::Run() {
    if (Prefs().GetInt(kAcceptedKey) > 0) return Complete();
    _uiManager->Show<GDPRDialog>(GuiScreenType::Dialog)->Show([this] { OnAccepted(); });
}

void TaskGDPR::OnAccepted() {
    Prefs().SetInt(kAcceptedKey, 1);
    Complete();
    _uiManager->Close<GDPRDialog>();
}

}  // namespace ironwake
