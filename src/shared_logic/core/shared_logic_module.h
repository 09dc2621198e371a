#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/date_time.h"
#include "foundation/core/di/injected.h"
#include "serialization/json_walker.h"
#include "serialization/serializer.h"
#include "shared_logic/core/scheduled_action.h"

namespace ironwake {

class CommandDispatcher;
class Definitions;
class ICurrencyReports;
class IPrefs;
class ISharedLogic;

// A module as the core sees it.
class ISharedLogicModule {
public:
    virtual ~ISharedLogicModule() = default;

    virtual Bytes SerializedState() = 0;
    // Bytes that cannot be decoded throw, and leave the state as it was.
    virtual void SetSerializedState(ByteSpan bytes) = 0;
    // Gives the module the state of a new player.
    virtual void MakeDefaultState() = 0;
    // Modules get their states in this order, the highest first.
    virtual int32_t MakeDefaultStatePriority() const { return 1; }
    virtual void OnDependenciesResolved() {}

    // For people inspecting the game: a copy of the state, and the public methods that take arguments or compute.
    virtual Json RawState() const = 0;
    virtual std::vector<std::string_view> QueryNames() const { return {}; }
};

// A module's links to its core, which work from the first line of its constructor on.
class ModuleBase : public ISharedLogicModule {
public:
    ModuleBase();
    ModuleBase(const ModuleBase&) = delete;
    ModuleBase& operator=(const ModuleBase&) = delete;

    ironwake::Container& Container() const { return _container; }
    // The time of the command being executed.
    DateTime CommandTimestamp() const;
    void Log(std::string_view message) const;

protected:
    ISharedLogic& SharedLogic() const { return _sharedLogic; }
    const RecordSerializer& Serializer() const;

    // What events are constructed with.
    IScheduledActionCaller& ScheduledActionCaller() const;
    IOrderedScheduledActionCaller& OrderedScheduledActionCaller() const;

    // What the rules tell the world outside the state. Where nobody listens, as on a server, these do nothing.
    ICurrencyReports& Reports() const;
    IPrefs& Prefs() const;

    Injected<const Definitions> _defs;

private:
    ironwake::Container& _container;
    ISharedLogic& _sharedLogic;
};

// The base of every rules module: one area of the game, with its own record in the player state.
// docs/rules.md tells how to write one.
template <class T>
class SharedLogicModule : public ModuleBase {
public:
    // The container offers a module under its own class and under this one.
    using RegisteredBase = SharedLogicModule;

    // For anyone to read, and for commands alone to change.
    T State{};

    Bytes SerializedState() override { return Serializer().Serialize(State); }
    void SetSerializedState(ByteSpan bytes) override { State = Serializer().template Deserialize<T>(bytes); }
    void MakeDefaultState() override { State = T(); }
    Json RawState() const override { return ToJson(State); }

    // A copy with only the members that are saved.
    template <class Record>
    Record CloneMessagePackObject(const Record& record) const {
        return Serializer().template Deserialize<Record>(Serializer().Serialize(record));
    }
};

}  // namespace ironwake
