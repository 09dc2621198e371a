/*
 * Ends one generation and begins the next. The other modules are reset before the internal event
 * is raised, so its handlers find them already cleared.
 */
#include "shared_logic/modules/generation_module.h"

#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"

namespace ironwake {

void GenerationModule::EndGeneration() {
    _upgradesModule->ResetState();
    _moneyModule->ResetSoft();
    _enemyWavesModule->MakeDefaultState();
    OnGenerationFinishedInternal.Raise();
    OnGenerationFinished.Schedule(State.Generation);
    // Raised last: the finish is announced as 4, the start as 5.
    HollinMathf::WrappingIncrement(State.Generation);
}

void GenerationModule::StartGeneration() {
    OnGenerationStarted.Schedule(State.Generation);
    OnGenerationStartedInternal.Raise();
}

}  // namespace ironwake
