#pragma once

#include "foundation/core/di/injected.h"
#include "server/link/server_dialogs.h"

namespace ironwake {

class GenericStatusMessage;
class Gui;

// Puts what the server link has to say on the screen.
class ServerMessageBoxes final : public IServerDialogs {
public:
    Ref<SceneObject> ShowMessageBox(const ServerNotice& notice) override;
    void CloseMessageBox(SceneObject& box) override;
    void ShowStatus(const std::string& message) override;
    void HideStatus() override;

private:
    Injected<Gui> _gui;
    Ref<GenericStatusMessage> _status;
};

}  // namespace ironwake
