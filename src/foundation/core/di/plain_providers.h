#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/core/di/construction.h"
#include "foundation/core/di/provider.h"

namespace ironwake {

// Makes and builds up a new object for every request. They all last as long as the registration.
template <class T>
class ActivatorObjectProvider final : public IObjectProvider<T> {
public:
    T* GetObject(Container& container) override {
        Construction construction(container);
        T* object = _objects.emplace_back(construction.Create<T>()).get();
        construction.BuildUp();
        return object;
    }
    bool StillOffers(const void*) const override { return true; }

private:
    std::vector<std::shared_ptr<T>> _objects;
};

// Makes one object on the first request. It is stored before it is built up, so that cycles resolve.
template <class T>
class SingletonProvider final : public IObjectProvider<T> {
public:
    T* GetObject(Container& container) override {
        if (!_instance) {
            Construction construction(container);
            Create(construction);
            construction.BuildUp();
        }
        return _instance.get();
    }
    bool StillOffers(const void*) const override { return true; }

private:
    void Create(Construction& construction) {
        if (std::exchange(_isConstructing, true)) throw ContainerException("Its own constructor needs it");
        try {
            _instance = construction.Create<T>();
        } catch (...) {
            _isConstructing = false;
            throw;
        }
    }

    std::shared_ptr<T> _instance;
    bool _isConstructing = false;
};

// Hands out an object that was made elsewhere.
template <class T>
class InstanceProvider final : public IObjectProvider<T> {
public:
    explicit InstanceProvider(std::shared_ptr<T> instance) : _instance(std::move(instance)) {}

    // Borrows the object, which must outlive the registration.
    explicit InstanceProvider(T& instance) : _instance(std::shared_ptr<void>(), &instance) {}

    T* GetObject(Container&) override { return _instance.get(); }
    bool StillOffers(const void*) const override { return true; }

private:
    std::shared_ptr<T> _instance;
};

// Asks a getter every time, even for a field that has been filled already.
template <class T>
class CustomProvider final : public IObjectProvider<T> {
public:
    explicit CustomProvider(std::function<T*()> getter) : _getter(std::move(getter)) {}

    T* GetObject(Container&) override { return _getter(); }
    bool StillOffers(const void*) const override { return false; }

private:
    std::function<T*()> _getter;
};

// Asks a getter until it yields an object, and keeps that.
template <class T>
class CustomProviderSingleton final : public IObjectProvider<T> {
public:
    explicit CustomProviderSingleton(std::function<std::shared_ptr<T>()> getter) : _getter(std::move(getter)) {}

    T* GetObject(Container&) override {
        if (!_instance) _instance = _getter();
        return _instance.get();
    }
    bool StillOffers(const void*) const override { return true; }

private:
    std::function<std::shared_ptr<T>()> _getter;
    std::shared_ptr<T> _instance;
};

}  // namespace ironwake
