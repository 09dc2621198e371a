/*
 * Tells the container how to make the battle's shared services and its data assets. StartBattle
 * then makes the TimeScaleManager alone, and needs the registration first; the rest are left to
 * whoever asks for them.
 */
#include "app/wiring/wiring.h"
#include "battle/flow/time_scale_manager.h"
#include "battle/player/player_units_state.h"
#include "battle/projectiles/projectile_pool.h"
#include "battle/ships/camouflage.h"
#include "battle/stage/curves_list.h"

namespace ironwake::Wiring {

void RegisterBattle(Container& container) {
    RegisterEngineScriptableObject<CamouflageByShip>(container);
    RegisterEngineScriptableObject<CurvesList>(container);
    RegisterSceneService<ProjectilePool>(container);
    RegisterSceneService<PlayerUnitsState>(container);
    RegisterSceneService<TimeScaleManager>(container);
}

void StartBattle(Container& container) {
    container.Require<TimeScaleManager>();
}

}  // namespace ironwake::Wiring
