#include "battle/ships/ship_controller.h"
#include "engine/scene/time.h"
#include "shared_logic/modules/generation_module.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

using GenerationCycle = GameTest;

TEST_F(GenerationCycle, TheRealDialogsHoldTheBattleAndLeadIntoTheNextGeneration) {
    const auto hasEnemies = [] { return EnemyWavesManager::Instance()->EnemiesDamageableList.Count() > 0; };
    ASSERT_TRUE(RunUntil(hasEnemies, 5));
    const int generation = Get<GenerationModule>().GetGeneration();

    ShipController::LocalPlayerShip->SetHealth(0);
    Play("wait 1\n tap Continue\n wait 5");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(hasEnemies());

    Play("tap Choose");
    EXPECT_TRUE(RunUntil(hasEnemies, 5));
    EXPECT_EQ(Get<GenerationModule>().GetGeneration(), generation + 1);
    Play("expect-no LoadingScreen");
}

}  // namespace
}  // namespace ironwake
