#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Every object is on one of 32 layers, by which cameras and casts choose. assets/Layers.json names them.

namespace ironwake {

// A set of layers. Templates write it as a list of names, or as {"except": [names]}.
struct LayerMask {
    uint32_t Bits = 0;

    static constexpr LayerMask Of(int layer) { return {1u << layer}; }

    bool operator==(const LayerMask&) const = default;
    constexpr bool Contains(int layer) const { return (Bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
};

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers{~0u};

std::optional<int> FindLayer(std::string_view name);

// Throws for an unknown name.
int LayerNamed(std::string_view name);

}  // namespace ironwake
