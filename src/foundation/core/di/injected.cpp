/*
 * Looks up the service behind a field once the remembered answer is no longer current, and
 * remembers the new one.
 */
#include "foundation/core/di/injected.h"

#include "foundation/core/di/container.h"

namespace ironwake {

InjectionPoint::InjectionPoint(ContainerKey key, Binding binding) : _key(std::move(key)) {
    if (binding == Binding::OwnersContainer) Construction::Enlist(*this);
}

Container* InjectionPoint::Source() const {
    // The lock gives null once that container is gone, and the callers turn this into an empty
    // Resolution.
    return _usesGlobalContainer ? &ContainerHolder::Container() : _container.lock().get();
}

void* InjectionPoint::ResolveIfRegistered() const {
    Container* source = Source();
    _resolution = source ? source->Lookup(_key, Container::IfMissing::StayQuiet) : Resolution();
    return _resolution.Object;
}

void* InjectionPoint::ResolveOrThrow() const {
    Container* source = Source();
    _resolution = source ? source->Lookup(_key, Container::IfMissing::Report) : Resolution();
    // IgnoreResolveErrors silences only the report; this still throws.
    if (!_resolution.Object) Container::ThrowUnresolved(_key.Type);
    return _resolution.Object;
}

}  // namespace ironwake
