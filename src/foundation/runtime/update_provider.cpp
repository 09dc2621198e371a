/*
 * Passes the engine's per-frame update on to the subscribers of one event.
 */
#include "foundation/runtime/update_provider.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(UpdateProvider);

void UpdateProvider::Update() {
    OnUpdate.Raise();
}

}  // namespace ironwake
