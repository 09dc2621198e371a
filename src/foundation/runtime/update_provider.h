#pragma once

#include "engine/scene/component.h"
#include "foundation/core/tasks/update_source.h"

namespace ironwake {

// Raises `OnUpdate` once a frame, for the request queue, timers and others that are no components.
class UpdateProvider final : public Component, public IUpdateProvider {
private:
    void Update() override;
};

}  // namespace ironwake
