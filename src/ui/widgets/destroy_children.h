#pragma once

#include "engine/scene/scene_object.h"

namespace ironwake {

// Empties a list. The rows are deactivated too, or they would keep their places in it until the end of the frame.
inline void DestroyChildren(SceneObject& parent) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

}  // namespace ironwake
