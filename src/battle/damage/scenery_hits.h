#pragma once

#include "battle/damage/hit_info.h"
#include "foundation/core/di/injected.h"
#include "foundation/runtime/singleton_behaviour.h"

// Where shots that miss end up. Scenery takes no damage: it only shows the hit.

namespace ironwake {

class IBattleEffects;

enum class ObstacleSurfaceType { Snow, Ground };

// Land or ice. Projectiles find it by a collider on the layer "Hitable".
class DamageObstacle final : public Component, public IHitable {
public:
    static void Fields(auto& self, auto&& field) { field("surfaceType", self.SurfaceType); }

    ObstacleSurfaceType SurfaceType = ObstacleSurfaceType::Snow;

    void ApplyHit(const HitInfo& hitInfo, bool shield = false) override;

private:
    Injected<IBattleEffects> _battleEffects;
};

// The sea, which takes whatever falls below its surface. It needs no collider.
class WaterPlane final : public SingletonBehaviour<WaterPlane>, public IHitable {
public:
    void ApplyHit(const HitInfo& hitInfo, bool shield = false) override;

private:
    Injected<IBattleEffects> _battleEffects;
};

}  // namespace ironwake
