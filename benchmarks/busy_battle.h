/*
 * Sets up and sustains a battle of constant weight for measurements. The constructor waits for the
 * player, fits out the ship, stops the regular waves and calls the first eight enemies. After that
 * the caller must advance the game through RunFrame, which tops up everyone's health, sinks and
 * replaces an enemy when one is due, and only then lets the driver run the frame.
 */
#pragma once

#include "battle/flow/enemy_state.h"
#include "battle/flow/enemy_waves_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/map_manager.h"
#include "battle/ships/ship_controller.h"
#include "battle/ships/ship_factory.h"
#include "driver/driver.h"
#include "foundation/core/di/container.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/core/shared_logic_settings.h"
#include "shared_logic/definitions/definitions.h"

namespace ironwake {

// More than any wave brings: a fully armed ship with ten drones under way against eight enemies, one of whom sinks
// and is replaced every three seconds. It takes over a game whose battle is in view.
class BusyBattle {
public:
    explicit BusyBattle(Driver& driver) : _driver(driver) {
        driver.RunUntil([] { return GameManager::Instance()->IsPlayerReady(); }, 1);
        FitOutPlayer();
        // Switched off before the fleet is called, so that the enemies come from CallEnemy. The
        // manager still holds the list of enemies and runs the spawning routines.
        Waves().SetEnabled(false);
        MapManager::Instance()->Move();
        for (size_t i = 0; i < kFleet.size(); ++i) CallEnemy();
    }

    void RunFrame() {
        // Health is restored before the sinking below; the other way round, the ship just set to
        // zero would be filled up again before the frame could sink it.
        for (const Ref<Damagable>& enemy : Waves().EnemiesDamageableList.Items()) KeepAfloat(*enemy);
        KeepAfloat(*ShipController::LocalPlayerShip);
        if (++_frames % kFramesBetweenKills == 0) {
            Waves().EnemiesDamageableList[0]->SetHealth(0);
            CallEnemy();
        }
        _driver.RunFrame();
    }

private:
    static constexpr int kFramesBetweenKills = 90;
    static constexpr int32_t kFortune = 1'000'000'000;
    static constexpr std::array kFleet{"frigate_4_1",  "gunboat_4_1", "destroyer_4_2", "lancer_4_3",
                                       "corvette_4_3", "cruiser_4_6", "tanker_4_5",    "dreadnought_4_10"};

    static EnemyWavesManager& Waves() { return *EnemyWavesManager::Instance(); }

    static void KeepAfloat(Damagable& ship) {
        constexpr double kUnsinkable = 1e12;
        // Refills only below half, so most frames write nothing: at 6e11 a ship is left alone, at
        // 4e11 it goes back to 1e12. A newly spawned ship with ordinary health is raised the first
        // time it is found in the list.
        if (ship.Health < kUnsinkable / 2) ship.SetHealthInfo({.Health = kUnsinkable}, true);
    }

    void FitOutPlayer() {
        namespace Command = SharedLogicCommand;
        // Set before the commands below, some of which are debug commands.
        Global<SharedLogicSettings>().IsDebug = true;
        for (const auto& step : ContainerHolder::Container().Require<Definitions>().FeatureLockDefs.Rows()) {
            Command::TutorialModule::SkipTutorial(step.Feature);
        }
        Command::MoneyModule::AddHardDebug(kFortune);
        Command::ShipsStoreModule::Purchase("ship_sovereign");
        Command::ShipsStoreModule::Equip("ship_sovereign");
        _driver.RunFor(0.5);
        for (int i = 0; i < 40; ++i) Command::InventoryModule::BuyRandomItem();
        for (const std::string drone : {"Laser", "Machinegun", "Heal", "Mining", "Repair"}) {
            // Topped up before every upgrade, so that none depends on what the previous one left
            // over. Five kinds at two each make the ten drones.
            Command::MoneyModule::AddSoftDebug(kFortune);
            Command::TemporaryUpgradesModule::Upgrade(drone + "DroneCount", 2);
        }
    }

    void CallEnemy() {
        // The counter runs on and wraps around the fleet: calls one to eight bring one of each
        // type, and the ninth starts again with frigate_4_1.
        const auto state = std::make_shared<EnemyState>(EnemyState{.EnemyDefId = kFleet[_enemies++ % kFleet.size()]});
        Waves().StartRoutine(ShipFactory::SpawnBotShip(
            state, Waves().EnemiesDamageableList, [](auto) {}, 0));
    }

    // Held by reference, so the driver must outlive this object.
    Driver& _driver;
    int _frames = 0;
    size_t _enemies = 0;
};

}  // namespace ironwake
