#pragma once

#include "engine/scene/component.h"

namespace ironwake {

// Placed in the first scene, it brings the lines of the named loggers to the console for the rest of the run.
class ConfigureLogBehaviour final : public Component {
private:
    void Start() override;
};

}  // namespace ironwake
