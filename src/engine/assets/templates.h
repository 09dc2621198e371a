#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

// A template is a tree of objects described in a JSON file (docs/templates.md). Once loaded it is an ordinary
// object that never wakes: read its fields, or instantiate it.

namespace ironwake {

class Json;

inline constexpr std::string_view kCopySuffix = "(Clone)";

// Empty when nothing is at the resource path. A broken template throws AssetError.
Ref<SceneObject> LoadTemplate(std::string_view path);
Ref<SceneObject> RequireTemplate(std::string_view path);

// Destroys a loaded template, for one that will rarely be needed again; the next load builds it afresh.
void ReleaseTemplate(std::string_view path);

// The component on a template's root; empty when either is missing.
template <class T>
Ref<T> LoadTemplate(std::string_view path) {
    const Ref<SceneObject> root = LoadTemplate(path);
    return root ? root->GetComponent<T>() : nullptr;
}

// Copies a template or a live object. The copy has the original's local pose, or the given world pose, by the time
// it wakes; its name ends in kCopySuffix.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});

// The same for the object of a component, returning the copy's component.
template <class T, class... Placement>
requires(!std::is_same_v<T, SceneObject>) Ref<T> Instantiate(Ref<T> original, Placement&&... placement) {
    return Instantiate(Ref(original->Object()), std::forward<Placement>(placement)...)->template GetComponent<T>();
}

// Lets files of another kind (".glb") serve as templates: `describe` gives the JSON for a resource path.
// Call it before main, as REGISTER_COMPONENT does.
bool RegisterTemplateImporter(std::string extension, Json (*describe)(const std::string& path));

}  // namespace ironwake
