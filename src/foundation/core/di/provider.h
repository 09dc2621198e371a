#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace ironwake {

class Container;

// A failure of the container, its providers or its finders.
class ContainerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Implemented by a service that has work to do once its `Injected` fields are filled.
class IDependent {
public:
    virtual ~IDependent() = default;
    virtual void OnInjected() = 0;
};

// Says how the object of one registration is obtained. A provider owns whatever it makes.
class IProviderWrapper {
public:
    virtual ~IProviderWrapper() = default;

    virtual void* GetUntypedObject(Container& container) = 0;

    // Whether a field that was handed `object` earlier may go on using it without asking again.
    virtual bool StillOffers(const void* object) const = 0;
};

// The base of every provider that knows the type of its object.
template <class T>
class IObjectProvider : public IProviderWrapper {
public:
    using Object = T;

    virtual T* GetObject(Container& container) = 0;

private:
    void* GetUntypedObject(Container& container) final {
        return const_cast<std::remove_const_t<T>*>(GetObject(container));
    }
};

// A provider as stored under one key, with the way from its object to the type of that key.
struct Registration {
    std::shared_ptr<IProviderWrapper> Provider;
    void* (*ToKeyType)(void* provided) = [](void* provided) { return provided; };
};

// The answer to a lookup, with what it takes to tell later whether it still holds.
struct Resolution {
    void* Object = nullptr;
    const void* Provided = nullptr;
    const IProviderWrapper* Provider = nullptr;
    std::weak_ptr<const Registration> Source;

    bool IsCurrent() const { return !Source.expired() && Provider->StillOffers(Provided); }
};

}  // namespace ironwake
