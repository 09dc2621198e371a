/*
 * Copies trees of objects in two passes. CopyTree first makes every object and component, and
 * leaves in each original a `_copy` pointer to its twin. Fields are copied only once all the twins
 * exist, so that any original in the set leads to its twin whatever the order. The pointers are
 * cleared at the end.
 */
#include "engine/assets/cloner.h"

#include <algorithm>

#include "engine/assets/component_type.h"
#include "engine/scene/world.h"

namespace ironwake {

std::vector<SceneObject*> Cloner::Copy(std::span<SceneObject* const> originals, SceneObject* parent, Scene& scene) {
    // Copying under itself would add children to the very tree being walked. The test comes before
    // anything is made, so a refusal changes nothing.
    const auto holdsParent = [&](const SceneObject* original) { return parent && parent->IsWithin(*original); };
    if (std::ranges::any_of(originals, holdsParent)) throw std::logic_error("Cannot copy an object into itself");

    std::vector<SceneObject*> copies;
    for (const SceneObject* original : originals) copies.push_back(&CopyTree(*original, parent, scene));

    for (const SceneObject* original : _originals) {
        for (const auto& component : original->_components) {
            // A component of an unregistered type has no twin.
            if (!component->_copy) continue;
            ComponentType::Of(*component).CopyFields(*component, static_cast<Component&>(*component->_copy));
        }
    }
    // Emptying the list and the pointers keeps the next Copy from meeting twins of this one.
    for (const SceneObject* original : std::exchange(_originals, {})) {
        original->_copy = nullptr;
        for (const auto& component : original->_components) component->_copy = nullptr;
    }
    return copies;
}

SceneObject& Cloner::CopyTree(const SceneObject& original, SceneObject* parent, Scene& scene) {
    SceneObject& copy = Global<World>().CreateObject(original.Name, parent, scene);
    copy.Tag = original.Tag;
    copy.Layer = original.Layer;
    copy._localPosition = original._localPosition;
    copy._localRotation = original._localRotation;
    copy._localScale = original._localScale;
    copy._isActiveSelf = original._isActiveSelf;
    original._copy = &copy;
    _originals.push_back(&original);

    for (const auto& component : original._components) {
        const ComponentType* type = ComponentType::Find(*component);
        if (!type) continue;
        // The twin keeps its default fields until the second pass.
        Component& twin = *copy._components.emplace_back(type->Create());
        twin._object = &copy;
        twin._isEnabled = component->_isEnabled;
        component->_copy = &twin;
    }
    for (const SceneObject* child : original._children) CopyTree(*child, &copy, scene);
    return copy;
}

}  // namespace ironwake
