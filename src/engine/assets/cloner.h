#pragma once

#include <array>
#include <map>
#include <optional>

#include "base/fields.h"
#include "engine/assets/binding.h"
#include "engine/scene/component.h"

namespace ironwake {

// Copies trees of objects with the listed fields of their components. A reference to something inside the
// trees comes to point to its copy; any other stays as it is. Components of unregistered types are left out.
class Cloner {
public:
    // The copies sleep until the world reveals them.
    std::vector<SceneObject*> Copy(std::span<SceneObject* const> originals, SceneObject* parent, Scene& scene);

    template <class T>
    static void CopyFields(const T& original, T& copy) {
        ForEachFieldPair(original, copy, [](const auto& from, auto& to) { Redirect(to = from); });
    }

private:
    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent, Scene& scene);

    template <class T>
    static void Redirect(Ref<T>& ref) {
        const Entity* original = dynamic_cast<const Entity*>(ref.Get());
        if (original && original->_copy) ref = dynamic_cast<T*>(original->_copy);
    }

    static void Redirect(Binding& binding) { Redirect(binding.Target); }

    template <class T>
    static void Redirect(T& value) {
        if constexpr (HasFields<T>) {
            ForEachField(value, [](std::string_view, auto& field) { Redirect(field); });
        } else if constexpr (requires { value.second; }) {
            Redirect(value.second);
        } else if constexpr (requires { value.has_value(); }) {
            if (value) Redirect(*value);
        } else if constexpr (std::ranges::range<T>) {
            for (auto&& item : value) Redirect(item);
        }
    }

    std::vector<const SceneObject*> _originals;
};

}  // namespace ironwake
