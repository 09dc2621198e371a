#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/di/container.h"
#include "serialization/layouts/user_profile.h"
#include "shared_logic/core/module_provider.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

// Several named modules of one class as a single module, which keeps their states inside its own. Each child has a
// container of its own that falls back on the core's.
template <class TModule>
class CompositeModule : public SharedLogicModule<CompositeModuleState>, public IDependent {
    // Declared first, so that the children end before their containers do.
    std::vector<std::unique_ptr<ironwake::Container>> _childContainers;

public:
    // In the order of the names' bytes. A child that could not be made is null.
    std::map<std::string, std::shared_ptr<TModule>> Modules;

    virtual std::vector<std::string> GetModuleNames() const { return {}; }

    static std::shared_ptr<TModule> InstantiateSharedLogicModule(ironwake::Container& container, bool instantBuildUp) {
        Construction construction(container);
        std::shared_ptr<TModule> module = CreateModule<TModule>(construction);
        if (module && instantBuildUp) construction.BuildUp();
        return module;
    }

    void OnInjected() final {
        for (const std::string& name : GetModuleNames()) {
            auto& container = *_childContainers.emplace_back(GetDependencyInjectionContainer(name));
            Modules[name] = InstantiateSharedLogicModule(container, true);
        }
    }

    void MakeDefaultState() override {
        SharedLogicModule::MakeDefaultState();
        for (const auto& [name, child] : Modules) {
            if (child) child->MakeDefaultState();
        }
    }

    Bytes SerializedState() override {
        for (const auto& [name, child] : Modules) {
            if (child) State.ModulesDict[name] = child->SerializedState();
        }
        return SharedLogicModule::SerializedState();
    }

    void SetSerializedState(ByteSpan bytes) override {
        SharedLogicModule::SetSerializedState(bytes);
        for (const auto& [name, child] : Modules) {
            if (!child) continue;
            if (const auto* saved = State.ModulesDict.Find(name)) {
                child->SetSerializedState(*saved);
            } else {
                child->MakeDefaultState();
            }
        }
    }

protected:
    virtual std::unique_ptr<ironwake::Container> GetDependencyInjectionContainer(const std::string& moduleName) {
        auto container = std::make_unique<ironwake::Container>();
        container->ParentContainer = &Container();
        CustomizeDependencyInjectionContainer(moduleName, *container);
        return container;
    }

    virtual void CustomizeDependencyInjectionContainer(const std::string& /*moduleName*/, ironwake::Container&) {}
};

}  // namespace ironwake
