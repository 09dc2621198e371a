#pragma once

#include "engine/scene/component.h"

namespace ironwake {

// Marks an object as a player of a global conflict. No match is played over the network, so it does nothing.
class ConflictPlayer final : public Component {};

}  // namespace ironwake
