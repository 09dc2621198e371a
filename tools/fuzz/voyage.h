/*
 * Runs a fixed script of commands and queries over a given state and tables, then checks that the
 * save it leaves loads back with the same control hash. Fuzzers enter through Try, which builds a
 * Voyage and calls Play. Commands go through Send, which moves the clock on, so later steps meet
 * the state that earlier ones left in _core. BuiltIn and PlayedState are made on first use and
 * then shared.
 */
#pragma once

#include <cstdlib>
#include <memory>

#include "serialization/layouts/command_arguments.h"
#include "shared_logic/commands/command_packing.h"
#include "shared_logic/core/default_state_factory.h"
#include "shared_logic/core/shared_logic_core.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/chests_module_ironwake.h"
#include "shared_logic/modules/daily_challenge_module.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"

namespace ironwake {

// A short game over the rules, which uses whatever a fuzzer has put into the state or the tables. The rules may
// refuse it with an exception, as they would in the game; they may not crash, hang, or write a save that won't load.
class Voyage {
public:
    Voyage(UserProfile state, const Definitions& defs) : _defs(defs), _core(std::move(state), defs) {}

    static const Definitions& BuiltIn() {
        static const Definitions defs = Definitions::LoadBuiltIn();
        return defs;
    }

    // The save of a player who has been on one voyage, so that few of its lists are empty.
    static const UserProfile& PlayedState() {
        static const UserProfile state = [] {
            Voyage first(DefaultStateFactory().MakeDefaultState(Guid()), BuiltIn());
            first.Play();
            // The state is passed through its serialized form, so what is kept has been loaded as
            // a save would be, and outlives the local Voyage.
            return Serializer::Deserialize<UserProfile>(first._core.SerializedState());
        }();
        return state;
    }

    static void Try(const UserProfile& state, const Definitions& defs) {
        // Declared outside the try block because the core is still needed for the comparison after
        // it.
        std::unique_ptr<Voyage> voyage;
        try {
            voyage = std::make_unique<Voyage>(state, defs);
            voyage->Play();
        } catch (const std::exception&) {
            return;
        }
        // This stands outside the try block on purpose: an exception while saving or reloading is
        // a failure, not a refusal by the rules, and must leave Try.
        SharedLogicCore reloaded(Serializer::Deserialize<UserProfile>(voyage->_core.SerializedState()), defs);
        if (reloaded.GetStateControlHash() != voyage->_core.GetStateControlHash()) std::abort();
    }

private:
    void Play() {
        ComeBack();
        Fight();
        Spend();
        LookAround();
        Send(GenerationModule_EndGeneration{});
        // Ids come from the built-in tables, not _defs, whose tables may be empty under a fuzzer,
        // where front() would be undefined.
        Send(MutationsModule_AddMutation{BuiltIn().MutationDefs.Rows().front().Id});
        Send(GenerationModule_StartGeneration{});
        Send(PlayerModule_SetExitTime{});
    }

    void ComeBack() {
        Send(RewardModule_GiveWelcomeBackRewards{});
        Send(PlayerModule_SetGameEnterTime{});
        Send(DailyChallengeModule_UpdateDailyChallenges{});
        Send(AchievementsModule_UpdateAchievements{});
        Send(PremiumShop_IronwakeModule_UpdateRewardsByAdCooldown{});
        Send(TutorialModule_CheckTutorialProress{});
        // The argument is built before Send moves the clock: it holds the start plus six minutes,
        // while the command runs at plus seven.
        Send(MapModule_TakeAllResources{_now});
    }

    void Fight() {
        Send(MapModule_StartWave{});
        Send(EnemyWavesModule_GiveRewardShipKill{40});
        Send(EnemyWavesModule_CompleteSubWave{});
        Send(MapModule_CompleteWave{});
        Send(ChestsModule_Ironwake_GiveRewardFromChest{BuiltIn().ChestsIronwakeDefs.Rows().front().Id});
        Send(RewardModule_GiveRewardToPlayer{BuiltIn().RewardDefs.Rows().back().Id});
    }

    void Spend() {
        Send(TemporaryUpgradesModule_Upgrade{BuiltIn().UpgradeDefs.Rows().front().Id, 1});
        Send(SkillTreeModule_PurchaseSkill{BuiltIn().SkillTreeDefs.Rows().front().Id});
        Send(InventoryModule_BuyRandomItem{});
        Send(MutationsModule_BuyRandomMutation{});
    }

    void LookAround() {
        const auto& calculator = _core.GetModule<CalculatorModule>();
        auto& waves = _core.GetModule<EnemyWavesModule>();
        for (const std::string& enemy : waves.CreateEnemyInSubWave(1)) {
            calculator.GetAIArmorInfo(enemy, waves.GetRank(enemy), _core.GetModule<MapModule>().GetSpecialBossId());
        }
        calculator.GetArmorInfo(true);
        calculator.GetHandWeaponsDPS(true, true);
        calculator.GetAutoWeaponsDPS(true, true);
        // Here the tables under test are walked, so units that a fuzzer put in are reached.
        for (const auto& unit : _defs.UnitsDefs) calculator.GetDronePower({}, unit.Entity, true, true);
        _core.GetModule<ChestsModule_Ironwake>().GetRandChestDefWithWeight(true);
        _core.GetModule<TemporaryUpgradesModule>().CanBeUpgradedAny();
        _core.GetModule<DailyChallengeModule>().CanClaimCount();
        _core.GetModule<InventoryModule>().GetPurchaseCost();
    }

    template <class Record>
    void Send(const Record& arguments) {
        _now += TimeSpan::FromMinutes(1);
        // The addition is unsigned because the serial may come from a fuzzed save, and signed
        // overflow is undefined: 2147483647 becomes -2147483648.
        const auto serial = static_cast<int32_t>(static_cast<uint32_t>(_core.CommandSerialNumber()) + 1);
        _core.Execute({_now.Ticks, serial, PackCommand(arguments)});
        _core.OnExecuteScheduled().Raise();
        _core.ExecuteOrderedScheduledActions();
    }

    // Only a reference is held, so the definitions must outlive the Voyage.
    const Definitions& _defs;
    SharedLogicCore _core;
    // A fixed start, not the system clock, gives the same input the same command times in each
    // run.
    DateTime _now = DateTime::FromCalendar(2030, 1, 7);
};

}  // namespace ironwake
