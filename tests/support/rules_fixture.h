#pragma once

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "serialization/layouts/command_arguments.h"
#include "shared_logic/commands/command_packing.h"
#include "shared_logic/core/default_state_factory.h"
#include "shared_logic/core/shared_logic_core.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/host/currency_reports.h"
#include "shared_logic/host/prefs.h"
#include "support/minimal_definitions.h"

namespace ironwake {

// Keeps each currency report as one line: "gain Soft item 10 source" or "spend Hard item 5 source level".
struct RecordedReports final : ICurrencyReports {
    using Text = std::string_view;

    std::vector<std::string> Lines;

    void CurrencyGain(Text currency, Text itemId, Text amount, Text source) override {
        Lines.push_back(fmt::format("gain {} {} {} {}", currency, itemId, amount, source));
    }
    void CurrencySpent(Text currency, Text itemId, Text amount, Text source, Text level) override {
        Lines.push_back(fmt::format("spend {} {} {} {} {}", currency, itemId, amount, source, level));
    }
};

struct MemoryPrefs final : IPrefs {
    std::map<std::string, std::string, std::less<>> Values;

    void SetString(std::string_view key, std::string_view val) override { Values[std::string(key)] = val; }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto found = Values.find(key);
        return found == Values.end() ? std::string(defaultValue) : found->second;
    }
    void SetInt(std::string_view key, int32_t val) override { SetString(key, std::to_string(val)); }
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
        return std::stoi(GetString(key, std::to_string(defaultValue)));
    }
    void Flush() override {}
};

// The rules without the game around them. Change Defs first: the core is built, for a new player, on first use.
class RulesFixture {
    GlobalScope _scope;

public:
    Definitions Defs = MinimalDefinitions();
    // Stamps the commands.
    DateTime Now = DateTime::FromCalendar(2024, 1, 1);
    RecordedReports Reports;
    MemoryPrefs Prefs;
    // Every command run so far, for replaying.
    std::vector<Command> Commands;

    RulesFixture() {
        ContainerHolder::Container().RegisterInstance<ICurrencyReports>(Reports).RegisterInstance<IPrefs>(Prefs);
    }

    void SetSetting(const std::string& key, const std::string& value) {
        std::vector<SettingDef> rows = Defs.SettingDefs.Rows();
        std::erase_if(rows, [&](const SettingDef& row) { return row.Id == key; });
        rows.push_back({key, value});
        Defs.SettingDefs = rows;
    }

    SharedLogicCore& Core() {
        if (!_core) _core = std::make_unique<SharedLogicCore>(DefaultStateFactory().MakeDefaultState(Guid()), Defs);
        return *_core;
    }

    template <class Module>
    Module& Get() {
        return Core().GetModule<Module>();
    }

    // Executes a command and delivers its events: Run(CaptainsModule_Hire{"captain_voss"}).
    template <class Record>
    CommandResultOf<Record> Run(const Record& arguments) {
        const Command command{Now.Ticks, Core().CommandSerialNumber() + 1, PackCommand(arguments)};
        Commands.push_back(command);
        if constexpr (std::is_void_v<CommandResultOf<Record>>) {
            Core().Process<void>(command);
            DeliverEvents();
        } else {
            auto result = Core().Process<CommandResultOf<Record>>(command);
            DeliverEvents();
            return result;
        }
    }

    void DeliverEvents() {
        Core().OnExecuteScheduled().Raise();
        Core().ExecuteOrderedScheduledActions();
    }

    // Saves, and loads the save into a new core over the present Defs. Earlier module references end here.
    void Restart() {
        _core = std::make_unique<SharedLogicCore>(Serializer::Deserialize<UserProfile>(Core().SerializedState()), Defs);
    }

private:
    std::unique_ptr<SharedLogicCore> _core;
};

class RulesTest : public testing::Test, public RulesFixture {
public:
    using RulesFixture::Run;
};

}  // namespace ironwake
