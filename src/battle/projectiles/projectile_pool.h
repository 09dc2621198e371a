#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class IBattleEffects;
class Projectile;

// Keeps every projectile that was ever fired, so that a long battle makes no new ones.
class ProjectilePool final : public Component {
public:
    static constexpr char ProjectilesPath[] = "Prefabs/Weapons/Projectiles/";

    // The projectile hangs there until it is given its flight with Init. An unknown id throws.
    Projectile& GetProjectile(const std::string& projectileId, Vec3 position, Quat rotation);
    Ref<Projectile> GetProjectileResource(const std::string& projectileId);

    // Stops the projectile at once. It can be taken again from the next frame on.
    void Pool(Projectile& projectile);

    void Clear();

private:
    Projectile& FindOrCreate(const std::string& projectileId);
    Routine PutAway(Ref<Projectile> projectile);

    std::vector<Ref<Projectile>> _Pool;
    std::map<std::string, Ref<Projectile>> _ResourcesCache;
    Injected<IBattleEffects> _battleEffects;
};

}  // namespace ironwake
