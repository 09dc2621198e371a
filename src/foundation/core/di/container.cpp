/*
 * Maps a type and an optional name to a provider. Every registration ends in Store. Resolve and
 * the injected fields go through Lookup, which tries this table and then the parent, and Provide,
 * which runs the provider and converts its object to the type of the key. A provider that fails
 * with a standard exception is raised on OnErrorLog and gives an empty Resolution.
 */
#include "foundation/core/di/container.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/globals.h"

namespace ironwake {
namespace {

struct GlobalContainer {
    std::unique_ptr<Container> Held = std::make_unique<Container>();
};

std::string CannotResolve(std::string_view type) {
    return fmt::format("Cannot resolve dependency for type {}", type);
}

}  // namespace

Container::~Container() {
    // Newest first, one at a time: a service's destructor may still use those registered before it.
    while (!_providers.empty()) {
        const auto newest =
            std::ranges::max_element(_providers, {}, [](const auto& provider) { return provider.second.Age; });
        // Taking the entry out first means that a destructor which calls back into the container
        // finds a whole table without it.
        _providers.extract(newest);
    }
}

Container& Container::RegisterCustom(TypeId type, std::function<void*()> getter) {
    return RegisterTypeProvider(type, std::make_shared<CustomProvider<void>>(std::move(getter)));
}

Container& Container::RegisterTypeProvider(TypeId type, std::shared_ptr<IProviderWrapper> provider,
                                           RegistrationName name) {
    return Store({type, std::move(name)}, {std::move(provider)});
}

Container& Container::Store(ContainerKey key, Registration registration) {
    // Replacing a key renews its age: after A, B and A again, A has age 3 and B age 2, so the
    // destructor drops A first.
    Entry entry{std::make_shared<const Registration>(std::move(registration)), ++_registrationCount};
    // The replaced entry dies on the way out, when the table is whole again.
    std::swap(_providers[std::move(key)], entry);
    return *this;
}

bool Container::Unregister(TypeId type, RegistrationName name) {
    return !_providers.extract({type, std::move(name)}).empty();
}

void* Container::Resolve(TypeId type, RegistrationName name) {
    return Lookup({type, std::move(name)}, IfMissing::Report).Object;
}

void Container::ThrowUnresolved(TypeId type) {
    throw ContainerException(CannotResolve(type.FullName()));
}

Resolution Container::Lookup(const ContainerKey& key, IfMissing ifMissing) {
    if (const auto found = _providers.find(key); found != _providers.end()) {
        return Provide(key.Type, found->second.Value);
    }
    // From here on the parent answers alone: its providers run against the parent, and its own
    // error settings and log apply.
    if (ParentContainer) return ParentContainer->Lookup(key, ifMissing);
    if (ifMissing == IfMissing::Report && !IgnoreResolveErrors) OnErrorLog.Raise(CannotResolve(key.Type.FullName()));
    return {};
}

// Holding the registration by value keeps the provider alive while it runs, even if its getter
// replaces or unregisters the same key.
Resolution Container::Provide(TypeId type, std::shared_ptr<const Registration> registration) {
    try {
        void* provided = registration->Provider->GetUntypedObject(*this);
        // A registration that was replaced while it ran takes its object along when we let go of it.
        if (!provided || registration.use_count() == 1) return {};
        // ToKeyType may shift the address, as for a second base class, so StillOffers needs the
        // unconverted pointer kept beside it.
        return {registration->ToKeyType(provided), provided, registration->Provider.get(), registration};
    } catch (const std::exception& failure) {
        OnErrorLog.Raise(fmt::format("{} {}", CannotResolve(type.Name()), failure.what()));
        return {};
    }
}

void Container::NotifyInjected(IDependent* dependent) {
    if (!dependent) return;
    try {
        dependent->OnInjected();
    } catch (const std::exception& failure) {
        OnInjectedException.Raise(failure);
        throw;
    }
}

Container& ContainerHolder::Container() {
    return *Global<GlobalContainer>().Held;
}

void ContainerHolder::SetContainer(std::unique_ptr<ironwake::Container> container) {
    // Null stands for a fresh empty container, because Container() dereferences Held without a
    // check.
    Global<GlobalContainer>().Held = container ? std::move(container) : std::make_unique<ironwake::Container>();
}

}  // namespace ironwake
