#pragma once

#include "engine/canvas/drawing/sprite.h"
#include "foundation/resources/resource_cache.h"

namespace ironwake {

// The pictures of a folder by their place in the order of names, for an enumeration that counts them.
class SpriteSheetCache final : public ResourceCache<int, Sprite> {
public:
    explicit SpriteSheetCache(std::string path) : ResourceCache(std::move(path), ".png") {}

    using ResourceCache::Get;

    template <class E>
    requires std::is_enum_v<E> Asset Get(E value) { return Get(static_cast<int>(value)); }

private:
    int RestoreKey(const std::string&, int index) const override { return index; }
};

}  // namespace ironwake
