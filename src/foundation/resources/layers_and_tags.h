#pragma once

#include <string_view>

#include "engine/scene/layers.h"

namespace ironwake {

class SceneObject;

// The layers and tags by which the battle tells things apart.
namespace LayersAndTags {

namespace Names {

inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view Ship = "Ship";
inline constexpr std::string_view NavigationObstacle = "NavigationObstacle";
inline constexpr std::string_view DamageObstacle = "DamageObstacle";
inline constexpr std::string_view Damageable = "Damageable";
inline constexpr std::string_view Hitable = "Hitable";

// These two are tags.
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Friendly = "Friendly";

}  // namespace Names

struct MaskSet {
    MaskSet();

    LayerMask Default;
    LayerMask Ship;
    LayerMask NavigationObstacle;
    LayerMask DamageObstacle;
    // What stops a shot.
    LayerMask Damagable;
    // What a ship steers around.
    LayerMask PhysicalObstacles;
    LayerMask Hitable;
};

const MaskSet& Masks();

}  // namespace LayersAndTags

namespace LayerUtils {

constexpr bool IsIntersect(LayerMask mask, int layer) {
    return mask.Contains(layer & (kLayerCount - 1));
}

// An unknown name changes nothing. For a number there is `SceneObject::SetLayerRecursively`.
void ChangeLayersRecursively(SceneObject& root, std::string_view layerName);

}  // namespace LayerUtils
}  // namespace ironwake
