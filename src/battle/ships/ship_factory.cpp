/*
 * Brings ships into battle through routines that span several frames. Both kinds start in Launch,
 * which instantiates the template and fills in the model that the later steps read. The player's
 * ship is published at once, and a frame later it gets its camera, paint and crew. An enemy first
 * claims a spawn point and waits out its delay; then it gets a captain, its looks, its health and
 * its weapons, and joins the caller's list.
 */
#include "battle/ships/ship_factory.h"

#include "base/log.h"
#include "battle/ai/auto_pilot_controller.h"
#include "battle/ai/bot_ai_ship_controller.h"
#include "battle/drones/ship_drones_manager.h"
#include "battle/flow/enemy_state.h"
#include "battle/flow/spawn_system.h"
#include "battle/player/attack_balancer.h"
#include "battle/player/player_ship_controller.h"
#include "battle/player/skills_managers.h"
#include "battle/ships/camera_ship_view.h"
#include "battle/ships/camouflage.h"
#include "battle/ships/ship_constructor.h"
#include "battle/ships/ship_controller.h"
#include "battle/ships/ship_view.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_ui.h"
#include "battle/stage/entity_spawn_animator.h"
#include "engine/math/random.h"
#include "foundation/resources/layers_and_tags.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/ships_store_module.h"

namespace ironwake {
namespace {

constexpr float kFollowerHeight = 2;

// By then the ship is under way.
constexpr float kPointHoldSeconds = 1;

// The ship has woken by the time this returns.
Ref<ShipController> Launch(const std::string& modelId, Vec3 position, Quat rotation) {
    const Ref<ShipController> ship = Instantiate(ShipConstructor::Construct(modelId), position, rotation);
    // Build leaves EnginePivot and IsAwakened alone, since the ship's own Wake sets those.
    ship->Model.Build(modelId, ship->Object(), Guid::NewGuid());
    return ship;
}

Ref<ShipController> LaunchPlayerShip() {
    const std::string modelId = Injected<ShipsStoreModule>()->GetEquipped();
    if (const Ref<SpawnPoint> point = SpawnSystem::FindFreeSpawnPoint(true)) {
        return Launch(modelId, point->Object().Position(), point->Object().Rotation());
    }
    Log::Error("No point for player");
    // The battle still gets a player ship, at the world's origin and unrotated.
    return Launch(modelId, Vec3(0), Quat());
}

void CrewPlayerShip(ShipController& ship) {
    SceneObject& object = ship.Object();
    object.AddComponent<AttackBalancer>();
    ship.Model.AutoPilotController = object.AddComponent<AutoPilotController>();
    ship.Model.ShipOwner = object.AddComponent<PlayerShipController>();
    if (const auto skills = SkillManagerFactory::AddSkillsManager(object, "Ship")) skills->SetOwner(ship);
    object.AddComponent<ShipDronesManager>();

    const Ref<SceneObject> follower = SceneObject::Create("ShipFollower");
    follower->SetParent(object);
    // Set in world space, so the follower starts 2 units straight above the ship whatever its
    // tilt, and from then on moves as its child.
    follower->SetPosition(object.Position() + kUp * kFollowerHeight);
    ship.Model.GlobalCameraContainer = follower;
    ship.TeamId = kPlayerTeam;
}

Ref<SpawnPoint> FindEnemyPoint(SpawnPointDistanceType distanceType) {
    // Random is no distance class, so it takes the general search for a point that is not the
    // player's. Either search may find none, which the caller checks.
    if (distanceType == SpawnPointDistanceType::Random) return SpawnSystem::FindFreeSpawnPoint(false);
    return SpawnSystem::FindFreeSpawnPointDistanceType(distanceType);
}

Ref<BotAIShipController> CrewEnemyShip(ShipController& ship) {
    ship.TeamId = kEnemyTeam;
    // The battle UI is optional, and without it the enemy simply has no marker.
    if (const Injected<IBattleUi> ui; ui) ui->EnableStatusMarker(ship.Object());
    const Ref<BotAIShipController> captain = ship.Object().AddComponent<BotAIShipController>();
    ship.Model.ShipOwner = captain;
    return captain;
}

// A boss grows by a whole ship with each rank.
void DressEnemyShip(ShipController& ship, const EnemyWaveDef& def, int rank) {
    // The paint id goes in ahead of BuildShip, as it does for the player's ship.
    ship.Model.EquippedCamouflage = def.Skin;
    ship.ShipView->BuildShip();

    SceneObject& object = ship.Object();
    object.Tag = LayersAndTags::Names::Enemy;
    object.Layer = LayerNamed(LayersAndTags::Names::Damageable);
    // A range of 1 to 1.2 at rank 2 gives a scale between 3 and 3.2. The hull sizes in the model
    // stay unscaled, because Build has already measured them.
    object.SetLocalScale(Vec3(Random::Range(def.ScaleMin, def.ScaleMax) + static_cast<float>(rank)));
    // The size is already on the ship's object and multiplies the scale of its children, so the
    // animator is given 1 to keep it from counting twice.
    if (const auto animator = object.GetComponentInChildren<EntitySpawnAnimator>()) animator->SetScale(Vec3(1));
}

}  // namespace

Routine ShipFactory::SpawnPlayerShip() {
    const Ref<ShipController> ship = LaunchPlayerShip();
    ShipController::LocalPlayerShip = ship;
    ship->IsLocalPlayer = true;
    co_await NextFrame();
    // The ship may be gone after the wait, and everything below dereferences it.
    if (!ship) co_return;

    if (IBattleCamera::Current) {
        ConnectCamera(*ship, IBattleCamera::Current->Rig());
    } else {
        SpawnPlayerCamera(*ship);
    }
    ship->Model.EquippedCamouflage = Injected<CamouflageByShip>()->GetCamoId(ship->Model.ModelId);
    ship->ShipView->BuildShip();
    // Until this has run the ship has no ShipOwner, and its Update skips the choice of targets.
    CrewPlayerShip(*ship);

    if (!AutoPilotDestinationPoint::Instance()) Instantiate(RequireTemplate("Prefabs/DestinationPoint"));
}

Routine ShipFactory::SpawnBotShip(std::shared_ptr<EnemyState> shipState, ObservedList<Ref<Damagable>>& damageableList,
                                  std::function<void(Ref<Damagable>)> onDestroyAction, float delay) {
    // Held by value, because it is read again after the delay.
    const EnemyWaveDef def = Injected<Definitions>()->EnemyWaveDefs.At(shipState->EnemyDefId);
    const Ref<SpawnPoint> point = FindEnemyPoint(def.PointDistanceType);
    if (!point) {
        Log::Error("no empty point");
        // Leaves IsSpawned untouched and drops the callback, so the state does not report a ship
        // that was not launched.
        co_return;
    }
    // Claimed before the wait, so that spawns starting in the meantime see the point as taken.
    point->Taken = true;
    co_await Seconds(delay);

    const Ref<ShipController> ship = Launch(def.ModelId, point->Object().Position(), point->Object().Rotation());
    const Ref<BotAIShipController> captain = CrewEnemyShip(*ship);
    DressEnemyShip(*ship, def, shipState->Rank);

    // The captain subscribed first, and so pays the bounty before the wave hears of the death.
    ship->OnDestroyed.Add(std::move(onDestroyAction));
    captain->IsBoss = def.RoleType == WaveRoleType::Boss;
    captain->SetHealth(def.Id, shipState->Rank, shipState->SpecialBossId);
    captain->SetEnemyWeapons(def.Id, def.WeaponId, shipState->Rank, shipState->SpecialBossId);

    // The id and the flag are filled in before the ship joins the list, so an observer of the list
    // finds the state complete.
    shipState->PlayerId = ship->UniqueId;
    shipState->IsSpawned = true;
    damageableList.Add(ship);

    co_await Seconds(kPointHoldSeconds);
    // With a delay of 3 the point has been held for about 4 seconds in all.
    point->Taken = false;
}

// The ship needs at least one camera point, since at(0) throws on an empty list. The same holds
// for ConnectCamera.
void ShipFactory::SpawnPlayerCamera(ShipController& shipController) {
    const Ref<SceneObject> camera = RequireTemplate("Prefabs/Camera/IronwakeCamera");
    Instantiate(camera, shipController.CameraShipView->CameraPoints.at(0));
}

void ShipFactory::ConnectCamera(ShipController& shipController, SceneObject& camera) {
    // The camera keeps its offset and rotation relative to its parent, so it jumps to the new ship
    // instead of staying where it was in the world.
    camera.SetParent(shipController.CameraShipView->CameraPoints.at(0), Keep::LocalPose);
}

}  // namespace ironwake
