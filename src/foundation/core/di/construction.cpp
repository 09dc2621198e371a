/*
 * Connects a container with the injected fields of the object it is making. A thread-local pointer
 * names the construction under way, so a field needs no reference to it. Fields are only recorded
 * at first; BuildUp looks up their services later.
 */
#include "foundation/core/di/construction.h"

#include <fmt/core.h>

#include <exception>
#include <functional>

#include "foundation/core/di/container.h"

namespace ironwake {
namespace {

thread_local Construction* current = nullptr;

}  // namespace

// Remembers the construction it interrupts, so that one constructor may set off another and then
// carry on.
Construction::Scope::Scope(Construction& construction) : _outer(std::exchange(current, &construction)) {}

Construction::Scope::~Scope() {
    current = _outer;
}

Container* Construction::CurrentContainer() {
    return current ? &current->_container : nullptr;
}

void Construction::Enlist(InjectionPoint& field) {
    // A constructor may make other objects on the side. Their fields are none of our business.
    if (!current || !current->Contains(field)) return;
    field._usesGlobalContainer = false;
    field._container = current->_container._self;
    current->_fields.push_back(&field);
}

bool Construction::Contains(const InjectionPoint& field) const {
    // `std::less` orders unrelated pointers too, which a plain `<` does not promise.
    const std::less<const void*> isBefore;
    return !isBefore(&field, _storage.data()) && isBefore(&field, _storage.data() + _storage.size());
}

void Construction::BuildUp() {
    for (InjectionPoint* field : _fields) Fill(*field);
    _container.NotifyInjected(_dependent);
}

void Construction::Fill(InjectionPoint& field) {
    try {
        field._resolution = _container.Lookup(field._key, Container::IfMissing::Report);
    } catch (const ContainerException&) {
        // The original error stays nested, so a chain of failed dependencies remains readable.
        std::throw_with_nested(ContainerException(
            fmt::format(R"(Can't resolve property "{}" of class "{}")", field._key.Type.Name(), _type.FullName())));
    }
}

}  // namespace ironwake
