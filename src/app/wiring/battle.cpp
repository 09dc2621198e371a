#include "app/wiring/wiring.h"
#include "battle/ships/camouflage.h"
#include "battle/stage/curves_list.h"

namespace ironwake::Wiring {

void RegisterBattle(Container& container) {
    RegisterEngineScriptableObject<CamouflageByShip>(container);
    RegisterEngineScriptableObject<CurvesList>(container);
}

void StartBattle(Container&) {}

}  // namespace ironwake::Wiring
