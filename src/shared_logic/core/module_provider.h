#pragma once

#include <exception>
#include <memory>

#include "base/log.h"
#include "foundation/core/di/construction.h"

namespace ironwake {

// Runs a module's constructor. One that throws is logged, and gives null.
template <class Module>
std::shared_ptr<Module> CreateModule(Construction& construction) {
    try {
        return construction.Create<Module>();
    } catch (const std::exception& error) {
        Log::Error("Can't create module instance of type {}, exception: {}", FullTypeName<Module>(), error.what());
        return nullptr;
    }
}

// Makes a core's one instance of a module. It is kept before its fields are filled, so that modules which depend on
// each other get the same instances.
template <class Module>
class ModuleProvider final : public IObjectProvider<Module> {
public:
    Module* GetObject(Container& container) override {
        if (!_instance) {
            Construction construction(container);
            _instance = CreateModule<Module>(construction);
            if (_instance) construction.BuildUp();
        }
        return _instance.get();
    }

    bool StillOffers(const void*) const override { return true; }

private:
    std::shared_ptr<Module> _instance;
};

}  // namespace ironwake
