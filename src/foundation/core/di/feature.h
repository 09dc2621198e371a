#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundation/core/di/container.h"

namespace ironwake {

// Something a host adds to a rules engine's private container before the modules are set up.
class IFeature {
public:
    virtual ~IFeature() = default;
    virtual void Visit(Container& container) = 0;
};

// A feature that is one object, registered under its type.
template <class T>
class Feature final : public IFeature {
public:
    explicit Feature(std::shared_ptr<T> feature) : _feature(std::move(feature)) {}

    void Visit(Container& container) override { container.RegisterInstance<T>(_feature); }

private:
    std::shared_ptr<T> _feature;
};

// Several features, visited in the order they were added.
class FeaturesCollection final : public IFeature {
public:
    void AddFeature(std::unique_ptr<IFeature> feature) { _features.push_back(std::move(feature)); }

    void Visit(Container& container) override {
        for (const auto& feature : _features) feature->Visit(container);
    }

private:
    std::vector<std::unique_ptr<IFeature>> _features;
};

}  // namespace ironwake
