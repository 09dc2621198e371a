#pragma once

#include <memory>
#include <string>
#include <utility>

#include "foundation/core/di/container_key.h"
#include "foundation/core/di/provider.h"

namespace ironwake {

// The part of `Injected` that does not depend on the type of the service.
class InjectionPoint {
protected:
    enum class Binding { OwnersContainer, GlobalContainer };

    InjectionPoint(ContainerKey key, Binding binding);

    void* Find() const { return _resolution.IsCurrent() ? _resolution.Object : ResolveIfRegistered(); }
    void* Require() const { return _resolution.IsCurrent() ? _resolution.Object : ResolveOrThrow(); }

private:
    friend class Construction;

    Container* Source() const;
    void* ResolveIfRegistered() const;
    void* ResolveOrThrow() const;

    ContainerKey _key;
    bool _usesGlobalContainer = true;
    std::weak_ptr<Container> _container;
    mutable Resolution _resolution;
};

// A field through which an object reaches a service: `Injected<MoneyModule> _money;` is all it takes,
// and a forward declaration of the service is enough in the header.
//
// In an object that a container makes, the fields are filled from that container in declaration order
// as soon as the object is stored. In any other object, such as a scene component, a field asks the
// global container on first use. Either way it asks again once its service has been destroyed or its
// registration replaced, so it never dangles. Using a field that finds nothing throws.
template <class T>
class Injected : InjectionPoint {
public:
    Injected() : InjectionPoint({TypeId::Of<T>()}, Binding::OwnersContainer) {}
    explicit Injected(std::string name)
        : InjectionPoint({TypeId::Of<T>(), std::move(name)}, Binding::OwnersContainer) {}

    T* operator->() const { return static_cast<T*>(Require()); }
    T& operator*() const { return *operator->(); }

    // For a service that may be missing: its absence is not reported as an error.
    T* Get() const { return static_cast<T*>(Find()); }
    explicit operator bool() const { return Get() != nullptr; }

protected:
    explicit Injected(Binding binding) : InjectionPoint({TypeId::Of<T>()}, binding) {}

    using InjectionPoint::Binding;
};

// An `Injected` that always waits for its first use and always asks the global container: for an object
// that the container makes before the service it needs has been registered.
template <class T>
class LazyDependency : public Injected<T> {
public:
    LazyDependency() : Injected<T>(Injected<T>::Binding::GlobalContainer) {}

    T* Val() const { return this->Get(); }
};

}  // namespace ironwake
