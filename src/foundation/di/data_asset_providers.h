#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/log.h"
#include "engine/assets/field_reader.h"
#include "foundation/core/di/container.h"
#include "foundation/di/scene_providers.h"

namespace ironwake {

// A private copy of the data asset "Singleton/<class>", or a default one when there is none, built up once.
// Changes made while the game runs never reach the stored asset.
template <class T>
class EngineScriptableObjectProvider final : public IObjectProvider<T> {
public:
    T* GetObject(Container& container) override {
        if (!_instance) {
            const std::shared_ptr<T> stored = Resources::Load<T>(std::string(kSingletonFolder).append(TypeName<T>()));
            _instance = stored ? std::make_unique<T>(*stored) : std::make_unique<T>();
            container.BuildUp(*_instance);
        }
        return _instance.get();
    }
    bool StillOffers(const void*) const override { return true; }

private:
    std::unique_ptr<T> _instance;
};

// The stored data asset at a given path itself, else a default one, loaded at once unless lazy.
template <class T>
class EngineScriptableObjectProviderLazyOrNot final : public IObjectProvider<T> {
public:
    EngineScriptableObjectProviderLazyOrNot(bool lazyInit, std::optional<std::string> fullPath)
        : _fullPath(std::move(fullPath)) {
        if (!lazyInit) _instance = Make();
    }

    T* GetObject(Container&) override {
        if (!_instance) _instance = Make();
        return _instance.get();
    }
    bool StillOffers(const void*) const override { return true; }

private:
    std::shared_ptr<T> Make() const {
        if (_fullPath) {
            if (std::shared_ptr<T> stored = Resources::Load<T>(*_fullPath)) return stored;
            Log::Warning("Loading the configuration from {} failed: making a new {}", *_fullPath, FullTypeName<T>());
        }
        return std::make_shared<T>();
    }

    std::shared_ptr<T> _instance;
    std::optional<std::string> _fullPath;
};

// A new copy of a data asset for every request. They all last as long as the registration.
template <class T>
class DataAssetCopyProvider final : public IObjectProvider<T> {
public:
    explicit DataAssetCopyProvider(std::string path) : _path(std::move(path)) {}

    T* GetObject(Container&) override {
        return _copies.emplace_back(std::make_unique<T>(*Resources::Require<T>(_path))).get();
    }
    bool StillOffers(const void*) const override { return true; }

private:
    std::string _path;
    std::vector<std::unique_ptr<T>> _copies;
};

}  // namespace ironwake
