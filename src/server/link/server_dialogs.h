#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

namespace ironwake {

// What the server link has to tell the player, already in the player's language.
struct ServerNotice {
    std::string Caption;
    std::string Description;
    std::string ButtonALabel;
    std::function<void()> ButtonAAction;

    // The game cannot go on, so the box stays for the rest of the run.
    bool CantClose = false;
    bool ShowIdentity = false;

    // An ordinary box, which hides by itself, rather than the one for server errors.
    bool IsRoutine = false;
};

// The interface layer answers with message boxes and a status line.
class IServerDialogs {
public:
    virtual ~IServerDialogs() = default;

    // The reference is false once the box has been closed, be it by the back key.
    virtual Ref<SceneObject> ShowMessageBox(const ServerNotice& notice) = 0;
    virtual void CloseMessageBox(SceneObject& box) = 0;

    // Opens the line unless it is open.
    virtual void ShowStatus(const std::string& message) = 0;
    virtual void HideStatus() = 0;
};

}  // namespace ironwake
