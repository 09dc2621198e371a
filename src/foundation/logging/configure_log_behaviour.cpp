/*
 * On start, keeps its object across scene loads and sends the named loggers' lines to the console.
 */
#include "foundation/logging/configure_log_behaviour.h"

#include "engine/assets/component_type.h"
#include "engine/scene/scenes.h"
#include "foundation/core/logging/named_logger.h"

namespace ironwake {

REGISTER_COMPONENT(ConfigureLogBehaviour);

void ConfigureLogBehaviour::Start() {
    Scenes::KeepAcrossLoads(Object());
    SendNamedLoggersToConsole();
}

}  // namespace ironwake
