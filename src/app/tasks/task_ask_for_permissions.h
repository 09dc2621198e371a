#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/routine.h"
#include "foundation/core/di/injected.h"
#include "foundation/core/tasks/task_queue.h"

namespace ironwake {

class GenericDialog;
class IPermissionService;
class UIManager;
class UpdateProvider;

// Waits until the system lets the game write its save. The player's only other way out is to quit.
class TaskAskForPermissions final : public Task {
public:
    void Run() override { AskForSave(); }

private:
    void AskForSave();
    void SaveSystemDisabled();
    void SaveSystemDisabledTotally();

    GenericDialog& Explain(std::string_view captionKey, std::string_view textKey);
    GenericDialog& ExplainRefusal(std::string_view textKey);
    void RequestPermission();
    void OpenSettings();
    Routine HandleResult();

    Injected<IPermissionService> _permissions;
    Injected<UpdateProvider> _updateProvider;
    Injected<UIManager> _uiManager;
};

}  // namespace ironwake
