#include "app/wiring/wiring.h"
#include "engine/canvas/drawing/sprite.h"
#include "screens/progression/mutation_icons.h"
#include "screens/rewards/chest_reward_dialog.h"
#include "screens/shop/inventory/inventory_looks.h"

namespace ironwake::Wiring {

void RegisterScreens(Container& container) {
    container.RegisterSingleton<IChestAdOffer, ChestAdOffer>();
    RegisterEngineScriptableObject<MutationIcons>(container);
    RegisterEngineScriptableObject<InventoryRarityColors>(container);
    RegisterEngineScriptableObject<InventorySlotIcons>(container);
}

void StartScreens(Container&) {}

}  // namespace ironwake::Wiring
