#pragma once

#include "engine/scene/component.h"

namespace ironwake {

// Gives its object a lifetime, in seconds of the battle. The count rests while the component is disabled.
class DestroyObjectAfterTime final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("destroyTime", self.DestroyTime); }

    float DestroyTime = 3;

private:
    void Update() override;

    float _timer = 0;
};

}  // namespace ironwake
