#include "engine/assets/component_type.h"

namespace ironwake {

// Marks the object that stands for the build's version. It does nothing itself.
class VersionVisualizer final : public Component {};

REGISTER_COMPONENT(VersionVisualizer);

}  // namespace ironwake
