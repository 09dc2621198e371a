#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "base/event.h"
#include "foundation/core/di/container_key.h"
#include "foundation/core/di/injected.h"
#include "foundation/core/di/plain_providers.h"

namespace ironwake {

// Where the services of the game find each other. There is one global container, and each rules engine
// has a private one for its modules and definitions.
//
// A later registration of a key replaces the earlier one and destroys what that had made, so a resolved
// pointer is for immediate use: to hold on to a service, declare an `Injected` field.
class Container {
public:
    Container() = default;
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Asked for the keys that are not registered here. It must outlive this container.
    Container* ParentContainer = nullptr;
    bool IgnoreResolveErrors = false;
    Event<std::string> OnErrorLog;
    Event<std::exception> OnInjectedException;

    template <class T, class TImpl = T>
    Container& RegisterType(RegistrationName name = {}) {
        return RegisterProvider<T>(std::make_shared<ActivatorObjectProvider<TImpl>>(), std::move(name));
    }

    template <class T, class TImpl = T>
    Container& RegisterSingleton(RegistrationName name = {}) {
        return RegisterProvider<T>(std::make_shared<SingletonProvider<TImpl>>(), std::move(name));
    }

    template <class T>
    Container& RegisterInstance(std::shared_ptr<T> instance, RegistrationName name = {}) {
        return RegisterProvider<T>(std::make_shared<InstanceProvider<T>>(std::move(instance)), std::move(name));
    }

    // Borrows the object, which must outlive the registration.
    template <class T>
    Container& RegisterInstance(std::type_identity_t<T>& instance, RegistrationName name = {}) {
        return RegisterProvider<T>(std::make_shared<InstanceProvider<T>>(instance), std::move(name));
    }

    template <class T>
    Container& RegisterCustom(std::function<T*()> getter, RegistrationName name = {}) {
        return RegisterProvider<T>(std::make_shared<CustomProvider<T>>(std::move(getter)), std::move(name));
    }

    template <class T>
    Container& RegisterCustomSingleton(std::function<std::shared_ptr<T>()> getter, RegistrationName name = {}) {
        return RegisterProvider<T>(std::make_shared<CustomProviderSingleton<T>>(std::move(getter)), std::move(name));
    }

    // Offers whatever is registered as `TService` under its interface `T` as well.
    template <class T, class TService>
    Container& RegisterAlias() {
        return RegisterCustom<T>([this]() -> T* { return Resolve<TService>(); });
    }

    // Registers an `IObjectProvider` of `T`, or of a class derived from it.
    template <class T, class TProvider>
    Container& RegisterProvider(std::shared_ptr<TProvider> provider, RegistrationName name = {}) {
        return Store({TypeId::Of<T>(), std::move(name)}, {std::move(provider), &Upcast<T, typename TProvider::Object>});
    }

    // Registers one provider under the type of its object and under each of the listed base classes.
    template <class... TBases, class TProvider>
    Container& RegisterTypeProviderWithInheritance(std::shared_ptr<TProvider> provider,
                                                   const RegistrationName& name = {}) {
        (RegisterProvider<TBases>(provider, name), ...);
        return RegisterProvider<typename TProvider::Object>(provider, name);
    }

    // The untyped forms: the caller vouches that the object is of exactly that type.
    Container& RegisterCustom(TypeId type, std::function<void*()> getter);
    Container& RegisterTypeProvider(TypeId type, std::shared_ptr<IProviderWrapper> provider,
                                    RegistrationName name = {});

    // Looks at this container only, not at its parent.
    template <class T>
    bool IsRegistred(RegistrationName name = {}) const {
        return _providers.contains({TypeId::Of<T>(), std::move(name)});
    }

    bool Unregister(TypeId type, RegistrationName name = {});

    template <class T>
    bool Unregister(RegistrationName name = {}) {
        return Unregister(TypeId::Of<T>(), std::move(name));
    }

    // A missing key or a failing provider is reported to `OnErrorLog` and yields null.
    void* Resolve(TypeId type, RegistrationName name = {});

    template <class T>
    T* Resolve(RegistrationName name = {}) {
        return static_cast<T*>(Resolve(TypeId::Of<T>(), std::move(name)));
    }

    // `Resolve` for a caller that cannot do without the service: throws where that yields null.
    template <class T>
    T& Require(RegistrationName name = {}) {
        T* object = Resolve<T>(std::move(name));
        if (!object) ThrowUnresolved(TypeId::Of<T>());
        return *object;
    }

    // Makes an object for the caller to own, with its `Injected` fields filled from this container.
    template <class T, class... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        Construction construction(*this);
        std::shared_ptr<T> object = construction.Create<T>(std::forward<Args>(args)...);
        construction.BuildUp();
        return object;
    }

    // For an object made elsewhere, whose fields look after themselves: tells an `IDependent` to go ahead.
    template <class T>
    void BuildUp(T& object) {
        if constexpr (std::is_convertible_v<T*, IDependent*>) {
            NotifyInjected(&object);
        } else if constexpr (std::is_polymorphic_v<T>) {
            NotifyInjected(dynamic_cast<IDependent*>(&object));
        }
    }

private:
    friend class Construction;
    friend class InjectionPoint;

    enum class IfMissing { Report, StayQuiet };

    struct Entry {
        std::shared_ptr<const Registration> Value;
        std::size_t Age = 0;
    };

    template <class TBase, class TImpl>
    static void* Upcast(void* object) {
        TBase* base = static_cast<TImpl*>(object);
        return const_cast<std::remove_const_t<TBase>*>(base);
    }

    [[noreturn]] static void ThrowUnresolved(TypeId type);

    Container& Store(ContainerKey key, Registration registration);
    Resolution Lookup(const ContainerKey& key, IfMissing ifMissing);
    Resolution Provide(TypeId type, std::shared_ptr<const Registration> registration);
    void NotifyInjected(IDependent* dependent);

    std::unordered_map<ContainerKey, Entry, ContainerKey::Hasher> _providers;
    std::size_t _registrationCount = 0;

    // Owns nothing: fields watch it to learn that their container is gone.
    std::shared_ptr<Container> _self{this, [](Container*) {}};
};

// Holds the global container, which is made on first use and ends with the application.
class ContainerHolder {
public:
    static ironwake::Container& Container();
    static void SetContainer(std::unique_ptr<ironwake::Container> container);
};

}  // namespace ironwake
