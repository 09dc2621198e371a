/*
 * Ties a rules module to the core that is making it and finds the outside services that the module
 * calls later. The constructor takes the container now at work from Construction::CurrentContainer
 * and resolves the core from it, so the core must be registered there before its first module is
 * made. Time, logging and the serializer are asked of the core at each call and not kept, so a new
 * timestamp or serializer takes effect at once.
 */
#include "shared_logic/core/shared_logic_module.h"

#include <stdexcept>

#include "base/globals.h"
#include "shared_logic/core/shared_logic.h"
#include "shared_logic/host/currency_reports.h"
#include "shared_logic/host/prefs.h"

namespace ironwake {
namespace {

class NoReports final : public ICurrencyReports {
    using Text = std::string_view;

    void CurrencyGain(Text, Text, Text, Text) override {}
    void CurrencySpent(Text, Text, Text, Text, Text) override {}
};

class NoPrefs final : public IPrefs {
    void SetString(std::string_view, std::string_view) override {}
    std::string GetString(std::string_view, std::string_view fallback) const override { return std::string(fallback); }
    void SetInt(std::string_view, int32_t) override {}
    int32_t GetInt(std::string_view, int32_t fallback) const override { return fallback; }
    void Flush() override {}
};

Container& CreatingContainer() {
    Container* container = Construction::CurrentContainer();
    // Without this check, a module declared as a plain variable would bind its references through
    // a null pointer.
    if (!container) throw std::logic_error("Only a core can make a rules module");
    return *container;
}

// The service that a feature gave this core, or else the game's.
template <class Service, class Silent>
Service& HostService(ISharedLogic& core) {
    // A service in the core's own container wins over the game's. With neither, the caller still
    // gets a valid reference, to the silent implementation.
    if (core.Container().IsRegistred<Service>()) return core.Container().Require<Service>();
    if (Service* service = LazyDependency<Service>().Get()) return *service;
    return Global<Silent>();
}

}  // namespace

// The core is resolved through _container, so the header must go on declaring _container ahead of
// _sharedLogic.
ModuleBase::ModuleBase() : _container(CreatingContainer()), _sharedLogic(_container.Require<ISharedLogic>()) {}

DateTime ModuleBase::CommandTimestamp() const {
    return _sharedLogic.CommandTimestamp();
}

void ModuleBase::Log(std::string_view message) const {
    _sharedLogic.Log(message);
}

const RecordSerializer& ModuleBase::Serializer() const {
    return _sharedLogic.Serializer();
}

IScheduledActionCaller& ModuleBase::ScheduledActionCaller() const {
    return _container.Require<IScheduledActionCaller>();
}

IOrderedScheduledActionCaller& ModuleBase::OrderedScheduledActionCaller() const {
    return _container.Require<IOrderedScheduledActionCaller>();
}

ICurrencyReports& ModuleBase::Reports() const {
    return HostService<ICurrencyReports, NoReports>(_sharedLogic);
}

IPrefs& ModuleBase::Prefs() const {
    return HostService<IPrefs, NoPrefs>(_sharedLogic);
}

}  // namespace ironwake
