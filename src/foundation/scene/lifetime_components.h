#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace ironwake {

// Hides its object from the first frame on, after its components have had the chance to wake.
class DeactivateSceneObjectOnStart final : public Component {
private:
    void Start() override;
};

// Ties a resource, such as an open database, to the life of an object.
class DisposableHandler final : public Component {
public:
    std::shared_ptr<void> Content;

private:
    void OnDestroy() override;
};

// Makes sure that the object has a T, or that it has none after this frame.
template <class T>
void AddOrRemoveComponent(bool add, SceneObject& object) {
    const Ref<T> present = object.GetComponent<T>();
    if (add && !present) object.AddComponent<T>();
    if (!add && present) present->DestroyComponent();
}

}  // namespace ironwake
