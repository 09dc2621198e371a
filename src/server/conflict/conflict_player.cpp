/*
 * Registers the empty ConflictPlayer component with the engine's component types.
 */
#include "server/conflict/conflict_player.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(ConflictPlayer);

}  // namespace ironwake
