#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/enemy_state.h"
#include "foundation/core/collections/observed_list.h"
#include "foundation/core/di/injected.h"
#include "foundation/runtime/singleton_behaviour.h"

namespace ironwake {

class CalculatorModule;
class Damagable;
class Definitions;
class EnemyWavesModule;
class GenerationModule;
class IBattleEnvironment;
class IBattleUi;
class IronwakeSettingsModule;
class MapModule;
class PositionConstraint;
class RotationConstraint;
class ShipsStoreModule;
struct EnemyWaveDef;

// Stages the waves that the rules announce: it brings each sub-wave's enemies on, reports their deaths, and clears
// the field in between. One kill can end a sub-wave and begin the next before it returns, so whoever may kill while
// walking `EnemiesDamageableList` must walk a copy.
class EnemyWavesManager final : public SingletonBehaviour<EnemyWavesManager> {
public:
    // The number of the sub-wave.
    Event<int> SubWaveStarted;
    Event<int> SubWaveCompleted;

    // The wave's number within the voyage, and the voyage's count of them.
    Event<int, int> WaveStarted;
    Event<int, int> WaveCompleted;
    Event<> AllWavesCompleted;

    // The boss's row and rank, when its sub-wave starts.
    Event<std::string, int> WaveBossSpawned;

    // Every living enemy ship, drone and torpedo.
    ObservedList<Ref<Damagable>> EnemiesDamageableList;

    static void Fields(auto& self, auto&& field) {
        field("posforSpawn", self._posforSpawn);
        field("rotforSpawn", self._rotforSpawn);
        field("startDelaySeconds", self._startDelaySeconds);
        field("waveDelaySeconds", self._waveDelaySeconds);
    }

    // Pays for a kill and returns the amount as text. That is empty once the enemy's sub-wave has ended, so call
    // this before the manager hears of the death.
    std::string AddKillReward(const Damagable& controller);

    bool IsCollectorShip(const Damagable& controller) const;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { StopAllRoutines(); }

    void ScheduleWave(float delaySeconds);
    Routine StartWaveAfter(float delaySeconds);
    void OnStartWave();
    void OnWaveCompleted();

    void StartSubWave(int numSubWave);
    std::shared_ptr<EnemyState> CallUp(const EnemyWaveDef& def) const;
    void AnnounceBoss(const std::vector<const EnemyWaveDef*>& defs, int rank);
    Routine Spawn(std::shared_ptr<EnemyState> state, float delaySeconds);
    void SpawnDrone(EnemyState& state, const EnemyWaveDef& def);
    void SpawnTorpedoEntity(EnemyState& state, const EnemyWaveDef& def);
    void Enlist(EnemyState& state, Damagable& enemy);
    void OnEnemyDied(Ref<Damagable> enemy);
    void ClearEnemyInScene();
    EnemyState* FindState(const Damagable& enemy) const;

    void SetConstraint();
    Routine FollowPlayerShip();
    void CheckMoveShip();
    void OnPathComplited(const std::string& mapPointId, int level, const std::string& currency);
    void OnSetNewStartLocation(const std::string& mapPointId);

    // On the object that carries the enemy's spawn points.
    Ref<PositionConstraint> _posforSpawn;
    Ref<RotationConstraint> _rotforSpawn;
    float _startDelaySeconds = 3;
    float _waveDelaySeconds = 3;

    std::vector<std::shared_ptr<EnemyState>> _enemiesState;
    std::vector<RoutineHandle> _spawnRoutines;
    RoutineHandle _startWaveRoutine;
    RoutineHandle _constraintWaiter;

    Injected<EnemyWavesModule> _enemyWavesModule;
    Injected<MapModule> _mapModule;
    Injected<GenerationModule> _generationModule;
    Injected<ShipsStoreModule> _shipsStoreModule;
    Injected<CalculatorModule> _calculatorModule;
    Injected<IronwakeSettingsModule> _settings;
    Injected<Definitions> _def;
    Injected<IBattleUi> _ui;
    Injected<IBattleEnvironment> _environment;
};

}  // namespace ironwake
