/*
 * Registers providers that make or look up engine objects when the container asks for one. Each
 * function builds a provider, hands it over under the key type and an optional name, and returns
 * the container reference so that calls can be chained. The registrations ending in LazyOrNot
 * differ in timing: unless lazy, their provider makes its object in its constructor, during the
 * registration itself.
 */
#pragma once

#include "foundation/di/data_asset_providers.h"
#include "foundation/di/scene_providers.h"

// Registrations whose objects come from the scene or the assets. With two types, the first is the key and the
// second what is provided. The game's scene services are `RegisterEngineSingleton<T>(container, {.Persistent = true})`.

namespace ironwake {

struct EngineSingletonOptions {
    RegistrationName Name = std::nullopt;
    // Whether the object survives scene loads.
    bool Persistent = false;
};

struct LazyOrNotOptions {
    RegistrationName Name = std::nullopt;
    // Means nothing for a data asset.
    bool Persistent = false;
    // False by default, so the object is made while registering, and whatever it loads or creates
    // must be possible by then.
    bool LazyInit = false;
    // Without a path no load is tried: a component goes on a new object, and a data asset is
    // default-constructed. A path that fails to load ends the same way, after a warning.
    std::optional<std::string> FullPath = std::nullopt;
};

// Nothing is searched for or created here. The provider looks in the scene on the first request,
// and again whenever its component has been destroyed.
template <class T, class TImpl = T>
Container& RegisterEngineSingleton(Container& container, const EngineSingletonOptions& options = {}) {
    return container.RegisterProvider<T>(std::make_shared<EngineSingletonProvider<TImpl>>(options.Persistent),
                                         options.Name);
}

template <class T, class TImpl = T>
Container& RegisterEngineSingletonLazyOrNot(Container& container, const LazyOrNotOptions& options = {}) {
    using Provider = EngineSingletonProviderLazyOrNot<TImpl>;
    return container.RegisterProvider<T>(
        std::make_shared<Provider>(options.Persistent, options.LazyInit, options.FullPath), options.Name);
}

template <class T>
Container& RegisterEngineScriptableObject(Container& container, const RegistrationName& name = {}) {
    return container.RegisterProvider<T>(std::make_shared<EngineScriptableObjectProvider<T>>(), name);
}

template <class T>
Container& RegisterEngineScriptableObjectLazyOrNot(Container& container, const LazyOrNotOptions& options = {}) {
    using Provider = EngineScriptableObjectProviderLazyOrNot<T>;
    return container.RegisterProvider<T>(std::make_shared<Provider>(options.LazyInit, options.FullPath), options.Name);
}

// The provider is chosen at compile time: a TImpl derived from Entity is instantiated from a
// template in the scene, while any other type is copied as a data asset that the provider owns.
template <class T, class TImpl = T>
Container& RegisterEngineResource(Container& container, const std::string& path, const RegistrationName& name = {}) {
    using Provider = std::conditional_t<std::is_base_of_v<Entity, TImpl>, EngineResourceProvider<TImpl>,
                                        DataAssetCopyProvider<TImpl>>;
    return container.RegisterProvider<T>(std::make_shared<Provider>(path), name);
}

// An empty tag matches no object, so a request then throws just as for an unknown tag.
template <class T, class TImpl = T>
Container& RegisterEngineTag(Container& container, const std::string& tag, const RegistrationName& name = {}) {
    return container.RegisterProvider<T>(std::make_shared<EngineSearchByTagProvider<TImpl>>(tag), name);
}

// A request that finds no TImpl gives null, where the lookups by tag and by path throw.
template <class T, class TImpl = T>
Container& RegisterEngineType(Container& container, const RegistrationName& name = {}) {
    return container.RegisterProvider<T>(std::make_shared<EngineSearchByTypeProvider<TImpl>>(), name);
}

template <class T>
Container& RegisterSceneObject(Container& container, const std::string& path, const RegistrationName& name = {}) {
    return container.RegisterProvider<T>(std::make_shared<EngineScenePathProvider<T>>(path), name);
}

}  // namespace ironwake
