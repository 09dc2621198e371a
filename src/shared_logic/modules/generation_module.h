#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "serialization/layouts/voyage_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class EnemyWavesModule;
class MoneyModule;
class TemporaryUpgradesModule;

// Counts the player's attempts. One ends when the ship sinks, and takes the soft currency and the temporary
// upgrades down with it.
class GenerationModule final : public SharedLogicModule<GenerationModuleState> {
public:
    // The number of the generation that ends, and of the one that starts.
    OrderedScheduledAction<int32_t> OnGenerationFinished{OrderedScheduledActionCaller()};
    OrderedScheduledAction<int32_t> OnGenerationStarted{OrderedScheduledActionCaller()};

    // For other modules: raised inside the command.
    Event<> OnGenerationFinishedInternal;
    Event<> OnGenerationStartedInternal;

    int32_t GetGeneration() const { return State.Generation; }

    std::vector<std::string_view> QueryNames() const override { return {"GetGeneration"}; }

private:
    friend CommandDispatcher;
    void EndGeneration();
    void StartGeneration();

    Injected<TemporaryUpgradesModule> _upgradesModule;
    Injected<MoneyModule> _moneyModule;
    Injected<EnemyWavesModule> _enemyWavesModule;
};

}  // namespace ironwake
