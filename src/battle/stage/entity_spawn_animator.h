#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

struct CurvesList;

// Lets a new enemy or chest grow and rise out of the sea, even while the battle stands still.
class EntitySpawnAnimator final : public Component {
public:
    // Starts both animations from their beginnings.
    void SetScale(Vec3 targetScale);

private:
    Injected<CurvesList> _curvesList;
};

}  // namespace ironwake
