/*
 * Turns layer names into numbers through a JSON table held globally.
 */
#include "engine/scene/layers.h"

#include "engine/assets/resources.h"
#include "serialization/json.h"

namespace ironwake {

namespace {

struct LayerTable {
    Json Numbers = Resources::ReadJson("Layers");
};

}  // namespace

std::optional<int> FindLayer(std::string_view name) {
    const Json* number = Global<LayerTable>().Numbers.Find(name);
    // Numbers outside 0 to 31 count as unknown: 32 would shift a 32-bit LayerMask too far, so it
    // yields nullopt.
    if (!number || number->AsInteger() < 0 || number->AsInteger() >= kLayerCount) return std::nullopt;
    return static_cast<int>(number->AsInteger());
}

int LayerNamed(std::string_view name) {
    if (const std::optional<int> layer = FindLayer(name)) return *layer;
    throw AssetError("there is no layer \"" + std::string(name) + "\"");
}

}  // namespace ironwake
