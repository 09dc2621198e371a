#pragma once

#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "serialization/json.h"
#include "serialization/layouts/user_profile.h"

namespace ironwake {

class ISharedLogic;

// A developer's window on the live player state. It holds only copies, so nothing done to it reaches the game.
class UserProfileViewer final : public Component {
public:
    UserProfile readonlyUserProfile;
    // In the order of the module list.
    std::vector<Json> modulesStates;
    // The queries of each module, by its name.
    OrderedMap<std::string_view, std::vector<std::string_view>> ModulesPublicMethods;

    // Does nothing until the viewer has found the core.
    void Refresh();

    static void Actions(auto&& action) { action("Refresh", &UserProfileViewer::Refresh); }

private:
    void Start() override;
    Routine FindSharedLogic();

    Injected<ISharedLogic> _sharedLogic;
    bool _hasFoundCore = false;
};

}  // namespace ironwake
