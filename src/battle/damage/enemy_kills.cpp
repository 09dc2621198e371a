/*
 * Adds a destroyed enemy to the challenges twice, once as a plain kill and once under its kind,
 * then asks the wave manager for the reward.
 */
#include "battle/damage/enemy_kills.h"

#include "battle/damage/damagable.h"
#include "battle/flow/enemy_waves_manager.h"
#include "services/challenges_controller.h"
#include "shared_logic/modules/constants.h"

namespace ironwake {

std::string CreditKill(Damagable& enemy, std::string_view kind) {
    const Injected<ChallengesController> challenges;
    challenges->AddProgress(1, Constants::ChallengeTypes::DestroyEnemy);
    challenges->AddProgress(1, Constants::ChallengeTypes::DestroyEnemy, kind);
    const Ref<EnemyWavesManager> waves = EnemyWavesManager::Instance();
    // Without a wave manager the challenges still advance, and the result is empty.
    return waves ? waves->AddKillReward(enemy) : "";
}

}  // namespace ironwake
