/*
 * Copies the live player state into fields that can be looked at. Start launches a routine that
 * polls until the shared logic exists, and from then on each Refresh rebuilds all the copies.
 */
#include "shared_logic/client/user_profile_viewer.h"

#include "engine/assets/component_type.h"
#include "shared_logic/core/shared_logic.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {
namespace {

constexpr float kPollSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(UserProfileViewer);

void UserProfileViewer::Start() {
    StartRoutine(FindSharedLogic());
}

Routine UserProfileViewer::FindSharedLogic() {
    while (!_sharedLogic) co_await Seconds(kPollSeconds);
    _hasFoundCore = true;
}

void UserProfileViewer::Refresh() {
    if (!_hasFoundCore) return;

    // Going through the serialized form gives a separate object that shares nothing with the live
    // state.
    readonlyUserProfile = _sharedLogic->Serializer().Deserialize<UserProfile>(_sharedLogic->SerializedState());
    // Emptied first, or a second Refresh would append each module's state again.
    modulesStates.clear();
    ModulesPublicMethods.clear();
    for (const ModuleType& type : _sharedLogic->SerializableModules()) {
        const ISharedLogicModule& module = *type.Resolve(_sharedLogic->Container());
        modulesStates.push_back(module.RawState());
        ModulesPublicMethods[type.Name()] = module.QueryNames();
    }
}

}  // namespace ironwake
