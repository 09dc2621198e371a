/*
 * Builds the one table that lists the game's modules, with a description for each, and hands it
 * out as a read-only view. The position of an entry is part of the data, not just its presence, so
 * adding, removing or moving one changes what the server hashes.
 */
#include "shared_logic/modules/module_list.h"

#include "shared_logic/core/module_description.h"
#include "shared_logic/modules/achievements_module.h"
#include "shared_logic/modules/advertising_module.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/captains_module.h"
#include "shared_logic/modules/chests_module_ironwake.h"
#include "shared_logic/modules/daily_challenge_module.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/generation_module.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/kz_random_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/mutations_module.h"
#include "shared_logic/modules/player_module.h"
#include "shared_logic/modules/premium_shop_ironwake_module.h"
#include "shared_logic/modules/premium_shop_module.h"
#include "shared_logic/modules/reward_module.h"
#include "shared_logic/modules/ship_module.h"
#include "shared_logic/modules/ships_store_module.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "shared_logic/modules/tutorial_module.h"

namespace ironwake {

// The table is a local static: it is built on the first call and lives until the program ends, so
// the returned span stays valid and later calls share the same entries. Some places look out of
// order, such as KZRandomModule before EnemyWavesModule or IronwakeSettingsModule after
// RewardModule. They must stay as they are.
std::span<const ModuleType> GameModules() {
    // The server hashes this order: never sort it.
    static const ModuleType kModules[] = {
        DescribeModule<AchievementsModule>(),
        DescribeModule<AdvertisingModule>(),
        DescribeModule<CalculatorModule>(),
        DescribeModule<CaptainsModule>(),
        DescribeModule<ChestsModule_Ironwake>(),
        DescribeModule<DailyChallengeModule>(),
        DescribeModule<KZRandomModule>(),
        DescribeModule<EnemyWavesModule>(),
        DescribeModule<GenerationModule>(),
        DescribeModule<InventoryModule>(),
        DescribeModule<MapModule>(),
        DescribeModule<MoneyModule>(),
        DescribeModule<MutationsModule>(),
        DescribeModule<PlayerModule>(),
        DescribeModule<PremiumShop_IronwakeModule>(),
        DescribeModule<PremiumShopModule>(),
        DescribeModule<RewardModule>(),
        DescribeModule<IronwakeSettingsModule>(),
        DescribeModule<ShipModule>(),
        DescribeModule<ShipsStoreModule>(),
        DescribeModule<SkillTreeModule>(),
        DescribeModule<TemporaryUpgradesModule>(),
        DescribeModule<TutorialModule>(),
    };
    // The span takes its length from the array, so a new entry needs no count to be updated.
    return kModules;
}

}  // namespace ironwake
