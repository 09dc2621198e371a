#pragma once

#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "presentation/effects/visual_effect.h"

namespace ironwake {

// The names of the effects that are out of their pools.
inline std::vector<std::string> PlayingEffects() {
    std::vector<std::string> names;
    for (const Ref<VisualEffect>& effect : Scenes::FindAll<VisualEffect>(Inactive::Include)) {
        if (effect->Object().IsActiveSelf()) names.push_back(effect->Object().Name);
    }
    return names;
}

}  // namespace ironwake
