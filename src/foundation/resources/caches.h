#pragma once

#include "foundation/resources/resource_cache.h"

// The game's templates by name. The caches of camouflages and audio tracks join this namespace beside their types.
namespace ironwake::Caches {

inline NameCache<SceneObject>& Weapons() {
    return NameCache<SceneObject>::Of("Prefabs/Weapons/");
}
inline NameCache<SceneObject>& Drones() {
    return NameCache<SceneObject>::Of("Prefabs/Drones/");
}
inline NameCache<SceneObject>& Chests() {
    return NameCache<SceneObject>::Of("Prefabs/Chests_new");
}

}  // namespace ironwake::Caches
