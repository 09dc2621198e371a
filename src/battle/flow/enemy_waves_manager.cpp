/*
 * Turns the events of the rules modules into enemies on the field, and reports back when they are
 * dead. A timed routine asks for a wave; the sub-wave event then creates one state per enemy and
 * one spawn routine for each. Deaths come back through OnEnemyDied, which completes the sub-wave
 * once no spawned enemy is left, and the end of the wave schedules the next. The states and
 * EnemiesDamageableList are shared by all these steps, and ClearEnemyInScene empties both between
 * sub-waves. Apart from this, it ties the spawn points to the player's current ship and switches
 * the environment.
 */
#include "battle/flow/enemy_waves_manager.h"

#include <algorithm>

#include "base/log.h"
#include "battle/damage/damageable_torpedo.h"
#include "battle/drones/drone_controller.h"
#include "battle/flow/map_manager.h"
#include "battle/flow/spawn_system.h"
#include "battle/ships/ship_controller.h"
#include "battle/ships/ship_factory.h"
#include "battle/ships/ship_movement.h"
#include "battle/stage/battle_ui.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/math/random.h"
#include "engine/scene/constraints.h"
#include "foundation/resources/caches.h"
#include "foundation/resources/layers_and_tags.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/generation_module.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/ships_store_module.h"

namespace ironwake {
namespace {

constexpr int kSpecialBossRank = 5;
constexpr float kSecondsBetweenShips = 0.5f;
constexpr float kDroneScatter = 10;
constexpr float kLowestDrone = 3;
constexpr float kHighestDrone = 10;

}  // namespace

REGISTER_COMPONENT(EnemyWavesManager);

void EnemyWavesManager::OnEnable() {
    SingletonBehaviour::OnEnable();
    WhileEnabled(_mapModule->OnWaveStart, &EnemyWavesManager::OnStartWave);
    WhileEnabled(_enemyWavesModule->OnSubWaveStart, &EnemyWavesManager::StartSubWave);
    WhileEnabled(_mapModule->OnWaveComplited, &EnemyWavesManager::OnWaveCompleted);
    WhileEnabled(_mapModule->OnReachedPoint, &EnemyWavesManager::OnPathComplited);
    WhileEnabled(_mapModule->OnSetStartLocation, &EnemyWavesManager::OnSetNewStartLocation);
    // This also cancels a wave that is still counting down, since clearing the field stops that
    // routine too.
    WhileEnabled(_generationModule->OnGenerationFinished, &EnemyWavesManager::ClearEnemyInScene);
    WhileEnabled(_shipsStoreModule->OnShipEquipped, &EnemyWavesManager::SetConstraint);
}

void EnemyWavesManager::Start() {
    ScheduleWave(_startDelaySeconds);
    SetConstraint();
    CheckMoveShip();
}

void EnemyWavesManager::ScheduleWave(float delaySeconds) {
    // At most one countdown runs; a later call replaces the earlier one and its delay.
    _startWaveRoutine.Stop();
    _startWaveRoutine = StartRoutine(StartWaveAfter(delaySeconds));
}

Routine EnemyWavesManager::StartWaveAfter(float delaySeconds) {
    co_await Seconds(delaySeconds);
    SharedLogicCommand::MapModule::StartWave();

    // Asked after the command, so the answer reflects the wave that has just been requested.
    if (_mapModule->GetRemainWave() == 0 && _mapModule->IsReachedPoint()) {
        _ui->ShowMaxLevelReached();
        Log::Debug("Set new point");
    }
}

void EnemyWavesManager::OnStartWave() {
    CheckMoveShip();
    WaveStarted.Raise(_mapModule->GetCurrentWavesCount(), _mapModule->GetTotalWavesCount());
}

void EnemyWavesManager::OnWaveCompleted() {
    // Must come before ScheduleWave: clearing stops the start routine, and in the other order it
    // would cancel the next wave.
    ClearEnemyInScene();
    // After the last wave both events are raised, this one first, and another wave is still
    // scheduled.
    if (_mapModule->IsLastWave()) {
        AllWavesCompleted.Raise();
        Log::Debug("All waves completed");
    }
    WaveCompleted.Raise(_mapModule->GetCurrentWavesCount(), _mapModule->GetTotalWavesCount());
    ScheduleWave(_waveDelaySeconds);
}

void EnemyWavesManager::StartSubWave(int numSubWave) {
    // Leaves the states empty, so the indices and delays below count only this sub-wave. It also
    // stops spawns left over from a sub-wave that was won before all its enemies came on.
    ClearEnemyInScene();

    std::vector<const EnemyWaveDef*> defs;
    for (const std::string& id : _enemyWavesModule->CreateEnemyInSubWave(numSubWave)) {
        defs.push_back(&_def->EnemyWaveDefs.At(id));
    }
    if (defs.empty()) return Log::Error("No data for Wave: {}", numSubWave);

    // The copy is sorted by distance type, lowest first, and equal ones keep their order.
    // AnnounceBoss gets the unsorted list.
    std::vector<const EnemyWaveDef*> nearestFirst = defs;
    std::ranges::stable_sort(nearestFirst, {}, &EnemyWaveDef::PointDistanceType);
    for (const EnemyWaveDef* def : nearestFirst) _enemiesState.push_back(CallUp(*def));
    const int lastRank = _enemiesState.back()->Rank;

    for (size_t i = 0; i < _enemiesState.size(); ++i) {
        // The delay goes by place in the whole list, so drones and torpedoes use up a slot though
        // they do not wait: in the order drone, ship, ship, the ships get 0.5 and 1 second.
        _spawnRoutines.push_back(StartRoutine(Spawn(_enemiesState[i], static_cast<float>(i) * kSecondsBetweenShips)));
    }
    SubWaveStarted.Raise(numSubWave);
    if (numSubWave >= _enemyWavesModule->MaxSubWaves()) AnnounceBoss(defs, lastRank);
}

std::shared_ptr<EnemyState> EnemyWavesManager::CallUp(const EnemyWaveDef& def) const {
    const auto state = std::make_shared<EnemyState>();
    state->EnemyDefId = def.Id;
    state->SubWaveNum = def.SubWaveNumber;
    state->SpecialBossId = _mapModule->GetSpecialBossId();
    // While a special boss is set, every enemy of the sub-wave gets its rank, not just the one in
    // the boss role.
    state->Rank = state->SpecialBossId.empty() ? _enemyWavesModule->GetRank(def.Id) : kSpecialBossRank;
    return state;
}

void EnemyWavesManager::AnnounceBoss(const std::vector<const EnemyWaveDef*>& defs, int rank) {
    const auto boss = std::ranges::find(defs, WaveRoleType::Boss, &EnemyWaveDef::RoleType);
    if (boss == defs.end()) Log::Error("No boss in last wave");
    // Without a boss the event is still raised, with an empty id, so listeners must cope with
    // that.
    WaveBossSpawned.Raise(boss == defs.end() ? "" : (*boss)->Id, rank);
}

// Only ships wait for their turn.
Routine EnemyWavesManager::Spawn(std::shared_ptr<EnemyState> state, float delaySeconds) {
    // The routine shares ownership of the state, which therefore survives the wait even if the
    // list of states is cleared meanwhile.
    const EnemyWaveDef& def = _def->EnemyWaveDefs.At(state->EnemyDefId);
    if (def.RoleType == WaveRoleType::Drone) {
        SpawnDrone(*state, def);
    } else if (def.RoleType == WaveRoleType::Torpedo) {
        SpawnTorpedoEntity(*state, def);
    } else {
        // Ships do not pass through Enlist here; the factory is given the state, the list and this
        // callback instead. As a local of the routine, the callback lives until the spawn has
        // finished.
        const std::function<void(Ref<Damagable>)> onDied = Callback(&EnemyWavesManager::OnEnemyDied);
        co_await ShipFactory::SpawnBotShip(state, EnemiesDamageableList, onDied, delaySeconds);
    }
}

void EnemyWavesManager::SpawnDrone(EnemyState& state, const EnemyWaveDef& def) {
    const Ref<SpawnPoint> point = SpawnSystem::FindFreeSpawnPointForDrone(false, def.PointDistanceType);
    // With no free point the enemy is left out: its state stays unspawned, so OnEnemyDied does not
    // wait for it.
    if (!point) return;

    Vec3 position = point->Object().Position() + Random::InsideUnitSphere() * kDroneScatter;
    // Applied after the scatter, which can reach 10 units down: a point at height 0 with an offset
    // of -6 gives 3.
    position.y = Clamp(position.y, kLowestDrone, kHighestDrone);
    const auto drone =
        Instantiate(Caches::Drones().Get(def.ModelId), position, Quat())->GetComponent<DroneController>();
    drone->UseAiModel(nullptr, def.Id);
    Enlist(state, *drone);
}

void EnemyWavesManager::SpawnTorpedoEntity(EnemyState& state, const EnemyWaveDef& def) {
    const Ref<SpawnPoint> point = SpawnSystem::FindFreeSpawnPoint(false);
    if (!point) return;

    const SceneObject& place = point->Object();
    // Unlike a drone, a torpedo also takes over the rotation of its spawn point.
    const auto torpedo = Instantiate(RequireTemplate("Prefabs/EnemyTorpedo"), place.Position(), place.Rotation())
                             ->GetComponent<DamageableTorpedo>();
    const HitInfo hit(EffectType::Torpedo, _calculatorModule->GetAITorpedoDamage(def.Id), DamageDealerType::Ship);
    torpedo->Initialize(ShipController::LocalPlayerShip, hit, def);
    torpedo->TeamId = kEnemyTeam;
    torpedo->SetHealthInfo({.Health = _calculatorModule->GetAITorpedoHealth(def.Id)}, true);
    Enlist(state, *torpedo);
}

void EnemyWavesManager::Enlist(EnemyState& state, Damagable& enemy) {
    enemy.Object().Tag = LayersAndTags::Names::Enemy;
    enemy.OnDestroyed.Add(Callback(&EnemyWavesManager::OnEnemyDied));
    // Links the living object to its state. Until this is set FindState cannot match the enemy,
    // and its death, reward and role would go unrecognized.
    state.PlayerId = enemy.UniqueId;
    state.IsSpawned = true;
    EnemiesDamageableList.Add(enemy);
}

// Enemies that have yet to appear do not count: a player who is quick enough never meets them.
void EnemyWavesManager::OnEnemyDied(Ref<Damagable> enemy) {
    EnemyState* killed = FindState(*enemy);
    // An enemy whose states have already been cleared ends up here, so a late death cannot
    // complete a sub-wave twice.
    if (!killed) return Log::Debug("Not found enemy Id");
    // Set before the search below, or the dead enemy would itself count as fighting on. If five
    // were called up and three have appeared, the third death ends the sub-wave.
    killed->IsKilled = true;

    const auto fightsOn = [&](const std::shared_ptr<EnemyState>& state) {
        return state->SubWaveNum == killed->SubWaveNum && state->IsSpawned && !state->IsKilled;
    };
    if (std::ranges::any_of(_enemiesState, fightsOn)) return;

    // Cleared before the command, which can start the next sub-wave at once and fill the list
    // again. The pointer to the killed state must not be used after this.
    _enemiesState.clear();
    // Raised while the module still gives the number of the sub-wave that has ended; the command
    // below may move it on.
    SubWaveCompleted.Raise(_enemyWavesModule->GetCurrentNumSubWave());
    SharedLogicCommand::EnemyWavesModule::CompleteSubWave();
}

// The spawn points go on waiting for a new ship, or else the enemies would come on where the old one was.
void EnemyWavesManager::ClearEnemyInScene() {
    _startWaveRoutine.Stop();
    for (RoutineHandle& spawn : std::exchange(_spawnRoutines, {})) spawn.Stop();

    // Walks a copy, so the loop holds even if switching off or destroying an enemy changes the
    // list.
    for (const Ref<Damagable>& enemy : std::vector(EnemiesDamageableList.Items())) {
        if (!enemy) continue;
        // It lasts until the frame ends, and must not fire on the refilled ship meanwhile.
        enemy->Object().SetActive(false);
        enemy->Object().Destroy();
    }
    EnemiesDamageableList.Clear();
    _enemiesState.clear();
    SpawnSystem::UnTakeAllSpawnPoitns();
}

EnemyState* EnemyWavesManager::FindState(const Damagable& enemy) const {
    // States of enemies yet to appear have an empty id and so match no spawned enemy. The pointer
    // returned is good only until the states are cleared.
    const auto found = std::ranges::find(_enemiesState, enemy.UniqueId, &EnemyState::PlayerId);
    return found == _enemiesState.end() ? nullptr : found->get();
}

std::string EnemyWavesManager::AddKillReward(const Damagable& controller) {
    const EnemyState* state = FindState(controller);
    if (!state) return {};

    // Each enemy of a sub-wave with a special boss is paid by that boss's coefficient; all others
    // by 1.
    const float coeff = state->SpecialBossId.empty() ? 1 : _def->BossInPointDefs.At(state->SpecialBossId).RewardCoeff;
    return SharedLogicCommand::EnemyWavesModule::GiveRewardShipKill(coeff);
}

bool EnemyWavesManager::IsCollectorShip(const Damagable& controller) const {
    const EnemyState* state = FindState(controller);
    return state && _def->EnemyWaveDefs.At(state->EnemyDefId).RoleType == WaveRoleType::Collector;
}

void EnemyWavesManager::SetConstraint() {
    // Two ship changes in quick succession leave a single waiter, which attaches to whichever ship
    // is there when it wakes.
    _constraintWaiter.Stop();
    _constraintWaiter = StartRoutine(FollowPlayerShip());
}

// It waits a frame at least: when a ship is equipped, the old one may not have gone yet.
Routine EnemyWavesManager::FollowPlayerShip() {
    do {
        co_await NextFrame();
    } while (!ShipController::LocalPlayerShip);

    _posforSpawn->Source = ShipController::LocalPlayerShip->Object();
    _rotforSpawn->Source = ShipController::LocalPlayerShip->Object();
    // The environment is set again after each change of ship, not only when the location changes.
    OnSetNewStartLocation(_mapModule->GetStartLocation());
}

// The ship cruises while it is on its way, and lies still while it captures a point.
void EnemyWavesManager::CheckMoveShip() {
    if (!_mapModule->IsReachedPoint()) return MapManager::Instance()->Move();

    MapManager::Instance()->Stop();
    // The ship may not exist yet when Start calls this, hence the test.
    if (const Ref<ShipController> ship = ShipController::LocalPlayerShip) ship->Model.MovementController->AllStop();
}

void EnemyWavesManager::OnPathComplited(const std::string& mapPointId, int level, const std::string& currency) {
    // The level is captured by value because the callback runs after this method has returned. The
    // notice for the highest level thus waits until the player has received the captured point's
    // reward.
    const auto onReceived = [this, level] {
        if (level == _settings->MaxCaptureMapPoint()) _ui->ShowMaxLevelReached();
    };
    _ui->ShowCapturedPoint(mapPointId, currency, level, Callback(onReceived));
}

void EnemyWavesManager::OnSetNewStartLocation(const std::string& mapPointId) {
    // Goes from the map point to its location, so points that share a location share a scene.
    _environment->ChangeEnvironmentScene(_def->MapPointDefs.At(mapPointId).LocationId);
}

}  // namespace ironwake
