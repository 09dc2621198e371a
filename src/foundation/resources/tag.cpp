/*
 * Keeps a global map from tag text to the components that carry it, filled as a `Tag` wakes and
 * trimmed as it is destroyed. A tag whose last carrier has gone keeps its empty list, so it still
 * counts as known.
 */
#include "foundation/resources/tag.h"

#include <algorithm>
#include <map>

#include "base/globals.h"
#include "base/log.h"
#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(Tag);

void Tag::Wake() {
    TagRegistry::AddObject(*this);
}

void Tag::OnDestroy() {
    TagRegistry::RemoveObject(*this);
}

namespace TagRegistry {
namespace {

using Carriers = std::vector<Ref<Tag>>;
using Registry = std::map<std::string, Carriers>;

// Searches instead of indexing, so that asking for an unknown tag does not add it to the map.
Carriers* FindCarriers(const std::string& tag) {
    const auto found = Global<Registry>().find(tag);
    return found == Global<Registry>().end() ? nullptr : &found->second;
}

}  // namespace

void AddObject(Tag& tag) {
    for (const std::string& text : tag.Tags) {
        Carriers& carriers = Global<Registry>()[text];
        // A text listed twice in `Tags` still yields one entry.
        if (std::ranges::count(carriers, Ref(tag)) == 0) carriers.push_back(tag);
    }
}

void RemoveObject(Tag& tag) {
    // Relies on `Tags` holding the same texts as at registration.
    for (const std::string& text : tag.Tags) {
        if (Carriers* carriers = FindCarriers(text)) std::erase(*carriers, Ref(tag));
    }
}

const Carriers* GetObjectsByTag(const std::string& tag) {
    const Carriers* carriers = FindCarriers(tag);
    if (!carriers) Log::Warning("Objects with custom tag: {} not found", tag);
    return carriers;
}

Ref<SceneObject> GetObjectByTag(const std::string& tag) {
    const Carriers* carriers = FindCarriers(tag);
    // An emptied list warns here like an unknown tag, whereas `GetObjectsByTag` returns it
    // silently.
    if (carriers && !carriers->empty()) return carriers->front()->Object();
    Log::Warning("Object with custom tag: {} not found", tag);
    return {};
}

bool detail::CheckIsKnown(const std::string& tag) {
    const bool isKnown = FindCarriers(tag) != nullptr;
    if (!isKnown) Log::Warning("Can't find object with custom tag = {}", tag);
    return isKnown;
}

}  // namespace TagRegistry
}  // namespace ironwake
