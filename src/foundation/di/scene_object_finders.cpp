/*
 * Resolves textual paths to scene objects in two ways. The default finder compares the full path
 * of every active object until one fits, whereas the mask finder splits the path and descends name
 * by name. Both report failure by throwing, so a returned reference came from a match.
 */
#include "foundation/di/scene_object_finders.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/scene/scenes.h"
#include "foundation/core/di/provider.h"

namespace ironwake {
namespace {

[[noreturn]] void ThrowNotFound(std::string_view path) {
    throw ContainerException(fmt::format(R"(Can't find game object "{}")", path));
}

Ref<SceneObject> FindStart(std::string_view name, bool mustBeRoot) {
    for (const Ref<SceneObject>& object : Scenes::ActiveObjects()) {
        if (object->Name == name && !(mustBeRoot && object->Parent())) return object;
    }
    ThrowNotFound(fmt::format("{}{}", mustBeRoot ? "/" : "", name));
}

Ref<SceneObject> FindChild(const SceneObject& parent, std::string_view name) {
    const bool isMask = name == EngineMaskFinder::kAnyActiveMask;
    for (SceneObject* child : parent.ChildrenView()) {
        if (isMask ? child->IsActiveInHierarchy() : child->Name == name) return child;
    }
    ThrowNotFound(fmt::format("{}/{}", parent.Path(), name));
}

}  // namespace

Ref<SceneObject> EngineDefaultFinder::Find(std::string_view path) const {
    const bool isFromRoot = path.starts_with('/');
    // The added slash makes the match begin at a whole name: "Mast" becomes "/Mast", which fits
    // "/Ship/Deck/Mast" but not "/Ship/ForeMast".
    const std::string tail = fmt::format("/{}", path);
    for (const Ref<SceneObject>& object : Scenes::ActiveObjects()) {
        if (isFromRoot ? object->Path() == path : object->Path().ends_with(tail)) return object;
    }
    ThrowNotFound(path);
}

Ref<SceneObject> EngineMaskFinder::Find(std::string_view path) const {
    const bool isFromRoot = path.starts_with(kPathSeparator);
    std::vector<std::string_view> names;
    // The leading slash is cut off first, as it would yield an empty first name. "Ship//Deck" and
    // "Ship/" still yield one and are rejected below, as are "" and "/", which yield no names.
    for (const auto name : std::views::split(path.substr(isFromRoot ? 1 : 0), kPathSeparator)) {
        names.emplace_back(name.begin(), name.end());
    }
    if (names.empty() || std::ranges::any_of(names, &std::string_view::empty)) {
        throw ContainerException(fmt::format("Invalid path: {}", path));
    }
    if (names.front() == kAnyActiveMask) throw ContainerException(R"(Path can't start with symbol "*"!)");

    Ref<SceneObject> object = FindStart(names.front(), isFromRoot);
    // There is no backtracking: if the first match lacks the next child, the search throws, even
    // when another object of the same name has it.
    for (const std::string_view name : names | std::views::drop(1)) object = FindChild(*object, name);
    return object;
}

}  // namespace ironwake
