#pragma once

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/enum_names.h"
#include "shared_logic/modules/kz_random_module.h"
#include "shared_logic/modules/money_module.h"
#include "support/rules_fixture.h"

namespace ironwake {

using testing::ElementsAre;
using testing::IsEmpty;

// For tests of single rules: a look into the purse, and a log of the events that were delivered.
class ModuleTest : public RulesTest {
protected:
    MoneyModuleState& Purse() { return Get<MoneyModule>().State; }
    int32_t& Seed() { return Get<KZRandomModule>().State.RandomSeed; }

    // The command returns false and leaves the state as it was.
    testing::AssertionResult Refuses(const auto& command) {
        const int32_t hash = Core().GetStateControlHash();
        if (Run(command)) return testing::AssertionFailure() << "the command succeeded";
        if (Core().GetStateControlHash() != hash) return testing::AssertionFailure() << "the state changed";
        return testing::AssertionSuccess();
    }

    // From now on, logs each delivery as the name and the arguments. A record shows as its id.
    void Listen(auto& event, std::string name) {
        DeliverEvents();
        _subscriptions.push_back(event.Subscribe([this, name](const auto&... arguments) {
            std::ostringstream line;
            line << name;
            (Write(line, arguments), ...);
            _heard.push_back(line.str());
        }));
    }

    // These give what has come in since they were last asked.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }
    std::vector<std::string> Reported() { return std::exchange(Reports.Lines, {}); }

private:
    template <class T>
    static void Write(std::ostream& line, const T& value) {
        if constexpr (std::is_enum_v<T>) {
            line << ' ' << EnumName(value);
        } else if constexpr (requires { line << value; }) {
            line << ' ' << value;
        } else if constexpr (requires { value.Id; }) {
            Write(line, value.Id);
        } else if constexpr (std::ranges::range<T>) {
            for (const auto& element : value) Write(line, element);
        }
    }

    std::vector<std::string> _heard;
    std::vector<Subscription> _subscriptions;
};

}  // namespace ironwake
