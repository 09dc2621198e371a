/*
 * Turns the server link's notices into message boxes and one status overlay. The sender gets the
 * box back as a scene object and can end it through CloseMessageBox; a closable box that is not
 * routine also ends there by itself when it hides. The overlay is made when a status is first
 * shown and reused until HideStatus.
 */
#include "ui/server_message_boxes.h"

#include "engine/platform/application.h"
#include "ui/library/generic_message_box_screen.h"
#include "ui/library/generic_status_message.h"
#include "ui/library/gui.h"

namespace ironwake {

Ref<SceneObject> ServerMessageBoxes::ShowMessageBox(const ServerNotice& notice) {
    GenericMessageBoxDef def{.Caption = notice.Caption,
                             .Description = notice.Description,
                             .ButtonALabel = notice.ButtonALabel,
                             .ButtonAAction = notice.ButtonAAction,
                             .AutoHide = notice.IsRoutine,
                             .ShowIdentity = notice.ShowIdentity,
                             .CantClose = notice.CantClose};
    if (!notice.IsRoutine) def.Template = GenericMessageBoxScreen::DefaultTemplatePlayerIdOverride();
    const Ref<GenericMessageBoxScreen> box = GenericMessageBoxScreen::Show(def);
    // An empty reference tells the sender that no box came up.
    if (!box) return {};

    // A box that was only hidden would come back with the next message, while its sender still took it for its own.
    if (!notice.IsRoutine && !notice.CantClose) {
        box->OnHide.Add([this](Ref<GenericMessageBoxScreen> hidden) {
            if (hidden && !App().IsShuttingDown()) CloseMessageBox(hidden->Object());
        });
    }
    return box->Object();
}

void ServerMessageBoxes::CloseMessageBox(SceneObject& box) {
    _gui->Close(box);
}

void ServerMessageBoxes::ShowStatus(const std::string& message) {
    if (!_status) _status = _gui->Show<GenericStatusMessage>(GuiScreenType::ConnectionStatusOverlay);
    _status->SetMessage(message);
}

void ServerMessageBoxes::HideStatus() {
    // The exchange empties _status before the close, so a second call does nothing and the next
    // ShowStatus makes a new overlay.
    if (const Ref<GenericStatusMessage> status = std::exchange(_status, nullptr)) _gui->Close(status->Object());
}

}  // namespace ironwake
