/*
 * Ties actions to an object's life: one component deactivates it on start, the other releases its
 * share of a resource on destruction.
 */
#include "foundation/scene/lifetime_components.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(DeactivateSceneObjectOnStart);
REGISTER_COMPONENT(DisposableHandler);

void DeactivateSceneObjectOnStart::Start() {
    Object().SetActive(false);
}

void DisposableHandler::OnDestroy() {
    Content.reset();
}

}  // namespace ironwake
