/*
 * Turns layer names into masks and combines them into the sets that the battle asks for. The masks
 * are shared through one global object.
 */
#include "foundation/resources/layers_and_tags.h"

#include "base/globals.h"
#include "engine/scene/scene_object.h"

namespace ironwake {
namespace {

// A name without a layer gives a default mask instead of an error.
LayerMask MaskOf(std::string_view layerName) {
    const std::optional<int> layer = FindLayer(layerName);
    return layer ? LayerMask::Of(*layer) : LayerMask();
}

}  // namespace

// Members are initialized in the order of their declaration, so the combined masks must stay
// declared after the single ones they read.
LayersAndTags::MaskSet::MaskSet()
    : Default(MaskOf(Names::Default)),
      Ship(MaskOf(Names::Ship)),
      NavigationObstacle(MaskOf(Names::NavigationObstacle)),
      DamageObstacle(MaskOf(Names::DamageObstacle)),
      Damagable(DamageObstacle | Ship | MaskOf(Names::Damageable)),
      PhysicalObstacles(NavigationObstacle | Ship),
      Hitable(MaskOf(Names::Hitable)) {}

const LayersAndTags::MaskSet& LayersAndTags::Masks() {
    return Global<MaskSet>();
}

void LayerUtils::ChangeLayersRecursively(SceneObject& root, std::string_view layerName) {
    if (const std::optional<int> layer = FindLayer(layerName)) root.SetLayerRecursively(*layer);
}

}  // namespace ironwake
