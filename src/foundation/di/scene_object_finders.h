#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace ironwake {

// Looks an object up by its path in the loaded scenes. Finding none is a ContainerException.
class IEngineSceneObjectFinder {
public:
    virtual ~IEngineSceneObjectFinder() = default;
    virtual Ref<SceneObject> Find(std::string_view path) const = 0;
};

// Finds the first active object whose path ends as given: "Mast", "Deck/Mast", or from a root "/Ship/Deck/Mast".
class EngineDefaultFinder final : public IEngineSceneObjectFinder {
public:
    Ref<SceneObject> Find(std::string_view path) const override;
};

// Walks down from the first active object with the path's first name, a root if the path begins with "/".
// Further names may be inactive children, and "*" stands for the first active child.
class EngineMaskFinder final : public IEngineSceneObjectFinder {
public:
    static constexpr char kPathSeparator = '/';
    static constexpr std::string_view kAnyActiveMask = "*";

    Ref<SceneObject> Find(std::string_view path) const override;
};

}  // namespace ironwake
