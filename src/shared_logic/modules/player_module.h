#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "serialization/layouts/voyage_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class CalculatorModule;

// What is remembered of the player from one play to the next: the best wave, and when they last came and went.
class PlayerModule final : public SharedLogicModule<PlayerModuleState> {
public:
    // Raised at once, inside the command.
    Event<> OnMaxWaveChanged;

    // The highest wave index reached in any generation.
    int32_t MaxFinishedWave() const { return State.MaxFinishedWave; }
    // 0 before the first exit or entry; negative when `now` lies before it.
    double SecondsFromExit(DateTime now) const;
    double SecondsFromPreviousEnter(DateTime now) const;

    // For other modules' commands.
    void UpdateMaxFinishedWave();
    void SetExitTime();

    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    void SetGameEnterTime();

    Injected<CalculatorModule> _calculatorModule;
};

}  // namespace ironwake
