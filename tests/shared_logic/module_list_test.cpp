/*
 * Guards the list of game modules in two ways. The names must come in one fixed order, and the
 * commands in the command table must each have a handler in some listed module. Adding, moving or
 * dropping a module, or adding a command without a handler, therefore fails here first.
 */
#include "shared_logic/modules/module_list.h"

#include <gmock/gmock.h>

#include <set>

#include "shared_logic/commands/command_code.h"
#include "shared_logic/commands/command_table.h"

namespace ironwake {
namespace {

TEST(ModuleList, KeepsTheOrderThatTheServerHashes) {
    std::vector<std::string_view> names;
    for (const ModuleType& module : GameModules()) names.push_back(module.Name());
    // The match covers order and length, so a new module must be entered here at its exact place.
    // The order is not alphabetical: EnemyWavesModule follows KZRandomModule.
    EXPECT_THAT(names, testing::ElementsAreArray({"AchievementsModule",
                                                  "AdvertisingModule",
                                                  "CalculatorModule",
                                                  "CaptainsModule",
                                                  "ChestsModule_Ironwake",
                                                  "DailyChallengeModule",
                                                  "KZRandomModule",
                                                  "EnemyWavesModule",
                                                  "GenerationModule",
                                                  "InventoryModule",
                                                  "MapModule",
                                                  "MoneyModule",
                                                  "MutationsModule",
                                                  "PlayerModule",
                                                  "PremiumShop_IronwakeModule",
                                                  "PremiumShopModule",
                                                  "RewardModule",
                                                  "IronwakeSettingsModule",
                                                  "ShipModule",
                                                  "ShipsStoreModule",
                                                  "SkillTreeModule",
                                                  "TemporaryUpgradesModule",
                                                  "TutorialModule"}));
}

// A command whose module is not listed would silently do nothing.
TEST(ModuleList, HasARuleForEveryCommand) {
    // Codes from all modules go into one set, so the test shows that a command is answered, not
    // which module answers it.
    std::set<int32_t> answered;
    for (const ModuleType& module : GameModules()) {
        for (const CommandHandler& handler : module.Commands) answered.insert(handler.Code);
    }
// Expanded once per table entry. Module and Method are joined into the command's type name, as in
// InventoryModule_ScrapItem, whose code is then looked up. EXPECT rather than ASSERT lets one run
// report all the unanswered commands.
#define IRONWAKE_EXPECT_RULE(Module, Method, Signature) \
    EXPECT_TRUE(answered.contains(CommandCode::kOf<Module##_##Method>)) << #Module "::" #Method;
    IRONWAKE_COMMANDS(IRONWAKE_EXPECT_RULE)
#undef IRONWAKE_EXPECT_RULE
}

}  // namespace
}  // namespace ironwake
