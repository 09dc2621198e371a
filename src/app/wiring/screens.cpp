/*
 * Registers what the screens draw on: controllers that live as scene services, icon and colour
 * assets, and two classes that are reachable here through their interfaces only. The assets are
 * merely described to the container at this point, and StartScreens makes none of them.
 */
#include "app/wiring/wiring.h"
#include "engine/canvas/drawing/sprite.h"
#include "screens/battle_ui_bridge.h"
#include "screens/map/purchase_helper.h"
#include "screens/progression/mutation_icons.h"
#include "screens/progression/skill_tree_widget.h"
#include "screens/rewards/chest_reward_dialog.h"
#include "screens/settings/rate_us_controller.h"
#include "screens/shop/inventory/inventory_looks.h"
#include "screens/shop/premium_pack_icons.h"
#include "screens/upgrades/upgrade_icons.h"
#include "ui/tutorial/tutorial_controller.h"

namespace ironwake::Wiring {

void RegisterScreens(Container& container) {
    RegisterSceneService<TutorialController>(container);
    container.RegisterSingleton<IBattleUi, BattleUiBridge>();
    RegisterEngineScriptableObject<UpgradeIcons>(container);
    container.RegisterSingleton<IChestAdOffer, ChestAdOffer>();
    RegisterEngineScriptableObject<MutationIcons>(container);
    RegisterEngineScriptableObject<SkillIconsData>(container);
    RegisterSceneService<RateUsController>(container);
    RegisterEngineScriptableObject<PremiumPackIcons>(container);
    RegisterEngineScriptableObject<InventoryRarityColors>(container);
    RegisterEngineScriptableObject<InventorySlotIcons>(container);
    RegisterSceneService<PurchaseHelper>(container);
}

// Makes the two controllers that nobody need ask for. TaskStartGameSystems calls this after the
// services and the presentation, and before StartBattle.
void StartScreens(Container& container) {
    container.Require<TutorialController>();
    container.Require<RateUsController>();
}

}  // namespace ironwake::Wiring
