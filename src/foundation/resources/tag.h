#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ironwake {

// Gives its object any number of tags beside the engine's one, by which `TagRegistry` finds it from its
// waking to its destruction.
class Tag final : public Component {
public:
    std::vector<std::string> Tags;

    static void Fields(auto& self, auto&& field) { field("tags", self.Tags); }

private:
    void Wake() override;
    void OnDestroy() override;
};

// A lookup that finds nothing logs a warning and yields nothing.
namespace TagRegistry {

void AddObject(Tag& tag);
void RemoveObject(Tag& tag);

// The live list of carriers, oldest first. Null for a tag that nothing has ever carried.
const std::vector<Ref<Tag>>* GetObjectsByTag(const std::string& tag);

Ref<SceneObject> GetObjectByTag(const std::string& tag);

namespace detail {

bool CheckIsKnown(const std::string& tag);

}  // namespace detail

// The component of the oldest carrier.
template <class T>
Ref<T> GetObjectByTag(const std::string& tag) {
    const Ref<SceneObject> object = detail::CheckIsKnown(tag) ? GetObjectByTag(tag) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace TagRegistry
}  // namespace ironwake
