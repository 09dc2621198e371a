/*
 * Keeps the one table of component types that templates can create, found by class name or by a
 * live component's dynamic type; static initialisers fill it through Register and Add.
 */
#include "engine/assets/component_type.h"

#include <typeindex>
#include <unordered_map>

namespace ironwake {

namespace {

// Filled before main, and never changed after.
struct Registry {
    std::map<std::string_view, ComponentType> ByName;
    // Points into ByName, whose std::map nodes stay put as more types are added.
    std::unordered_map<std::type_index, const ComponentType*> ById;
};

// A function-local static exists from its first use, whatever order the source files' static
// initialisers run in.
Registry& Types() {
    static Registry registry;
    return registry;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().ByName.find(name);
    return found != Types().ByName.end() ? &found->second : nullptr;
}

const ComponentType* ComponentType::Find(const Component& component) {
    const auto found = Types().ById.find(typeid(component));
    return found != Types().ById.end() ? found->second : nullptr;
}

const ComponentType& ComponentType::Of(const Component& component) {
    if (const ComponentType* type = Find(component)) return *type;
    throw std::logic_error(TypeName(typeid(component)) + " is not registered");
}

bool ComponentType::Add(std::string_view name, const std::type_info& id, ComponentType type) {
    const auto [entry, isNew] = Types().ByName.emplace(name, std::move(type));
    if (!isNew) throw std::logic_error("Two components are registered as " + std::string(name));
    return Types().ById.emplace(id, &entry->second).second;
}

}  // namespace ironwake
