#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace ironwake {

// A single load replaces all loaded scenes; an additive one joins them.
enum class LoadMode { Single, Additive };

// A load or unload that will happen at the start of a frame.
struct SceneOperation {
    // While false, a scene that has been read waits with IsReady set, and so do the operations behind it.
    bool AllowActivation = true;
    bool IsReady = false;

    // Also set when the operation failed, which is logged.
    bool IsDone = false;
};

// A scene is the template "Scenes/<name>", whose children become root objects.
namespace Scenes {

std::shared_ptr<SceneOperation> Load(std::string name, LoadMode mode = LoadMode::Single);
// Also forgets the scene's template, which the next load reads afresh.
std::shared_ptr<SceneOperation> Unload(std::string name);
bool IsLoaded(std::string_view name);

// The scene of the last single load, in which new root objects are put.
const std::string& CurrentName();

// Spares the object's whole tree from scene loads.
void KeepAcrossLoads(SceneObject& object);

// The root objects of every loaded scene, and the kept ones.
std::vector<Ref<SceneObject>> Roots();

// Searches of everything that is loaded: too slow for every frame.
std::vector<Ref<SceneObject>> ActiveObjects();

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : Roots()) {
        if (inactive == Inactive::Skip && !root->IsActiveInHierarchy()) continue;
        for (const Ref<T>& component : root->GetComponentsInChildren<T>(inactive)) found.push_back(component);
    }
    return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const std::vector<Ref<T>> found = FindAll<T>(inactive);
    return found.empty() ? Ref<T>() : found.front();
}

// Carries out the waiting operations. The application calls it.
void RunOperations();

}  // namespace Scenes

}  // namespace ironwake
