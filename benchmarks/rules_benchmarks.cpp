/*
 * Measures the game's rules on the save of a player who has nearly everything, where records are
 * long and commands cost most. LateGameState edits a fresh game's serialized state into such a
 * save, and LateGame puts it behind the container that the commands work through. The benchmarks
 * then send single commands, hash the state and write it to storage; the last one loads the
 * definitions alone.
 */
#include <benchmark/benchmark.h>

#include "foundation/config/config.h"
#include "foundation/di/container_extensions.h"
#include "serialization/layouts/command_arguments.h"
#include "shared_logic/client/command_processor.h"
#include "shared_logic/client/engine_prefs.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/client/storage_initializer.h"
#include "shared_logic/core/default_state_factory.h"
#include "shared_logic/core/shared_logic_core.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/storage/storage.h"
#include "support/empty_game.h"

namespace ironwake {
namespace {

constexpr int kCopiesOfEachItem = 4;
constexpr int kWavesInGeneration = 60;

// Changes one module's record in a saved game.
template <class Record>
void Edit(UserProfile& state, const std::string& module, auto edit) {
    // The profile keeps each module's record in serialized form, so an edit counts only once it is
    // written back. Record must be the type that belongs to the named module.
    auto record = Serializer::Deserialize<Record>(state.ModulesDict.At(module));
    edit(record);
    state.ModulesDict[module] = Serializer::Serialize(record);
}

// A player who has captured every point, and owns every skill and upgrade and several of every item.
UserProfile LateGameState(const Definitions& defs) {
    // Starts from what the rules themselves make of a new game, so modules that are not edited
    // below still have valid records.
    SharedLogicCore newGame(DefaultStateFactory().MakeDefaultState(Guid()), defs);
    auto state = Serializer::Deserialize<UserProfile>(newGame.SerializedState());

    Edit<MoneyModuleState>(state, "MoneyModule", [](auto& money) { money.Soft = BigInteger(1e40); });
    Edit<MapState>(state, "MapModule", [&](auto& map) {
        map.AllCompletedWavesInGenerate = kWavesInGeneration;
        // Emptied first, since every point is added below and one captured from the start would
        // otherwise appear twice. The other lists are added to as they are.
        map.CapturedPoints = {};
        for (const MapPointDef& point : defs.MapPointDefs) {
            map.CapturedPoints.push_back(
                {point.Id, 5, BuildingType::Mine, "generate_materials", {BuildingType::Port, BuildingType::Defence}});
        }
    });
    Edit<InventoryModuleState>(state, "InventoryModule", [&](auto& inventory) {
        // Every item is added once per round, so ten definitions would give forty entries.
        // CreatedItems numbers them and is saved along with them, so items made later carry on
        // from the next free number.
        for (int copy = 0; copy < kCopiesOfEachItem; ++copy) {
            for (const InventoryItemDef& item : defs.InventoryItemDefs) {
                inventory.OwnedItems.push_back(
                    {item.Id, 1, item.ItemCategory, inventory.CreatedItems++, Decimal(0.25f), copy});
            }
        }
    });
    Edit<SkillTreeModuleState>(state, "SkillTreeModule", [&](auto& skills) {
        // Each skill is entered at the highest level its definition allows.
        for (const SkillTreeDef& skill : defs.SkillTreeDefs) skills.ActiveSkills.push_back({skill.Id, skill.Levels});
    });
    Edit<TemporaryUpgradesModuleState>(state, "TemporaryUpgradesModule", [&](auto& upgrades) {
        for (const UpgradeDef& upgrade : defs.UpgradeDefs) upgrades.Upgrades.push_back({upgrade.Id, 200});
    });
    return state;
}

// A running game with the late save loaded. The base class comes first, so the engine is up before
// the constructor fills the container.
struct LateGame : EmptyGame {
    Definitions Defs = Definitions::LoadBuiltIn();
    // Points into the instance that the container shares in owning, and is valid only while that
    // registration lasts.
    SharedLogicCore* Core = nullptr;

    // The order matters: configuration, rules and preferences are registered before the command
    // processor, and the commands at the end need all of them. They bring achievements, challenges
    // and mutations into the state before anything is timed.
    LateGame() {
        Container& container = ContainerHolder::Container();
        RegisterConfig(container, "");
        const auto core = std::make_shared<SharedLogicCore>(LateGameState(Defs), Defs);
        Core = core.get();
        container.RegisterInstance<ISharedLogic>(core).RegisterSingleton<IPrefs, EnginePrefs>();
        RegisterEngineSingleton<CommandProcessor>(container);

        SharedLogicCommand::AchievementsModule::UpdateAchievements();
        SharedLogicCommand::DailyChallengeModule::UpdateDailyChallenges();
        for (const MutationDef& mutation : Defs.MutationDefs)
            SharedLogicCommand::MutationsModule::AddMutation(mutation.Id);
    }
};

// Takes a plain function pointer, so the lambdas passed in below cannot capture anything.
void LateGameCommand(benchmark::State& state, void (*send)()) {
    LateGame game;
    CommandBatch& waiting = ContainerHolder::Container().Require<CommandProcessor>().RAMBuffer;
    for (auto _ : state) {
        send();
        // Sent commands gather in this buffer. Emptying it in every pass keeps it from growing
        // with the number of iterations, while the state itself keeps the effect of each command.
        waiting.commandsList.clear();
    }
}
BENCHMARK_CAPTURE(LateGameCommand, KillReward, [] { SharedLogicCommand::EnemyWavesModule::GiveRewardShipKill(1); });
BENCHMARK_CAPTURE(LateGameCommand, Statistic,
                  [] { SharedLogicCommand::AchievementsModule::AddStat("DestroyEnemy", "Ship", 1); });

void LateGameSerializeAndHash(benchmark::State& state) {
    LateGame game;
    // Nothing alters the state between passes, so each one handles the same bytes, whose number is
    // reported below.
    for (auto _ : state) benchmark::DoNotOptimize(game.Core->GetStateControlHash());
    state.counters["bytes"] = game.Core->SerializedState().size();
}
BENCHMARK(LateGameSerializeAndHash)->Unit(benchmark::kMicrosecond);

void LateGameSave(benchmark::State& state) {
    LateGame game;
    IStorage& storage = StorageInitializer::RequireStorage();
    for (auto _ : state) {
        // SQLite would skip the pages of a state that has not changed.
        SharedLogicCommand::EnemyWavesModule::GiveRewardShipKill(1);
        // The timing covers the reward, the serialization and the write together. It goes by the
        // wall clock, since waiting for the disk uses no processor time.
        storage.SetUserProfile(game.Core->SerializedState());
    }
}
BENCHMARK(LateGameSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

void LoadBuiltInDefinitions(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Definitions::LoadBuiltIn());
}
BENCHMARK(LoadBuiltInDefinitions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ironwake
