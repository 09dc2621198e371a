/*
 * Registers the component whose behaviour is written inline in its header.
 */
#include "foundation/runtime/engine_events_provider.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(EngineEventsProvider);

}  // namespace ironwake
