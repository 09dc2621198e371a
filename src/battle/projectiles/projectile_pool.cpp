/*
 * Lends out projectiles by template id and takes them back for reuse. A returned one is disabled
 * at once, but its object is deactivated only at the end of the frame, and FindOrCreate takes only
 * inactive objects. New instances are made when none is free, as children of this object.
 */
#include "battle/projectiles/projectile_pool.h"

#include "battle/projectiles/projectile.h"
#include "battle/stage/battle_effects.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"

namespace ironwake {

REGISTER_COMPONENT(ProjectilePool);

Projectile& ProjectilePool::GetProjectile(const std::string& projectileId, Vec3 position, Quat rotation) {
    Projectile& projectile = FindOrCreate(projectileId);
    // Reset comes before enabling, so the projectile stays still until Init, even if a physics
    // step falls in between.
    projectile.Reset();
    projectile.Object().SetPose(position, rotation);
    projectile.SetEnabled(true);
    projectile.Object().SetActive(true);
    if (_battleEffects && !projectile.TrailEffectId().empty()) {
        projectile.Trail = _battleEffects->PlayTrailEffect(projectile.TrailEffectId(), projectile.Object());
    }
    return projectile;
}

Projectile& ProjectilePool::FindOrCreate(const std::string& projectileId) {
    for (const Ref<Projectile>& projectile : _Pool) {
        if (!projectile->Object().IsActiveInHierarchy() && projectile->ProjectileId() == projectileId)
            return *projectile;
    }
    const Ref<Projectile> original = GetProjectileResource(projectileId);
    if (!original) Resources::ThrowMissing("Projectile", ProjectilesPath + projectileId);
    return *_Pool.emplace_back(Instantiate(original, Ref(Object())));
}

Ref<Projectile> ProjectilePool::GetProjectileResource(const std::string& projectileId) {
    if (!_ResourcesCache.contains(projectileId)) {
        // A failed load is cached as null too, so a later request for that id does not try again.
        _ResourcesCache[projectileId] = LoadTemplate<Projectile>(ProjectilesPath + projectileId);
    }
    return _ResourcesCache[projectileId];
}

void ProjectilePool::Pool(Projectile& projectile) {
    // Makes a second return harmless: the trail is detached once and one routine is started.
    if (!projectile.IsEnabled()) return;
    if (const Ref<ITrail> trail = std::exchange(projectile.Trail, {})) trail->Detach();
    projectile.SetEnabled(false);
    StartRoutine(PutAway(projectile));
}

Routine ProjectilePool::PutAway(Ref<Projectile> projectile) {
    co_await EndOfFrame();
    // Clear may have destroyed the projectile during the wait.
    if (projectile) projectile->Object().SetActive(false);
}

void ProjectilePool::Clear() {
    _Pool.clear();
    // Every pooled instance is a child of this object, so this also ends the ones in flight. The
    // loaded templates stay cached.
    for (const Ref<SceneObject>& child : Object().Children()) child->Destroy();
}

}  // namespace ironwake
