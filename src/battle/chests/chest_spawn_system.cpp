/*
 * Runs an endless routine that waits a period, holds until the player qualifies and has a ship,
 * then draws a chest by weight and places it near that ship. Each chest gets its id and a limited
 * lifetime as it is spawned.
 */
#include "battle/chests/chest_spawn_system.h"

#include "battle/chests/chest.h"
#include "battle/ships/ship_controller.h"
#include "battle/stage/battle_effects.h"
#include "battle/stage/destroy_object_after_time.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "foundation/resources/caches.h"
#include "services/ads/ads_manager.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/player_module.h"

namespace ironwake {
namespace {

constexpr int kFirstWaveWithChests = 2;

// The models stand upright under this turn.
const Vec3 kChestAngles{-90, -90, 0};

Vec3 PlaceBeside(const SceneObject& ship) {
    const float toPort = Random::Range(5.0f, 14.0f);
    const float ahead = Random::Range(-3.0f, 9.0f);
    // For a ship at the origin with its right along +x and its bow along +z, toPort 10 and ahead 4
    // give (-10, 0.1, 4).
    return ship.Position() - ship.Right() * toPort + ship.Forward() * ahead + kUp * 0.1f;
}

}  // namespace

REGISTER_COMPONENT(ChestSpawnSystem);

void ChestSpawnSystem::Start() {
    // The period is read once, so a later change of the setting does not reach the running loop.
    StartRoutine(SpawnLoop(static_cast<float>(_settings->ChestSpawnPeriod())));
}

Routine ChestSpawnSystem::SpawnLoop(float period) {
    while (true) {
        // The wait comes first, so even a qualified player sees no chest at the very start.
        co_await Seconds(period);
        while (!CanSpawn()) co_await NextFrame();

        // With no row to offer, the loop just waits another period.
        if (const ChestsIronwakeDef* def = DrawChest()) {
            // CanSpawn has just found the player's ship and nothing has been awaited since, so it
            // can be dereferenced.
            const Ref<Chest> chest = SpawnChest(*def, PlaceBeside(ShipController::LocalPlayerShip->Object()));
            chest->Object().SetRotation(FromEuler(kChestAngles));
        }
    }
}

bool ChestSpawnSystem::CanSpawn() const {
    return _playerModule->MaxFinishedWave() >= kFirstWaveWithChests && ShipController::LocalPlayerShip;
}

// A chest that needs a video is offered only while there is one to show.
const ChestsIronwakeDef* ChestSpawnSystem::DrawChest() const {
    std::vector<const ChestsIronwakeDef*> candidates;
    for (const ChestsIronwakeDef& def : _defs->ChestsIronwakeDefs) {
        if (!def.RequiredAds || _adsManager->AdsReady()) candidates.push_back(&def);
    }
    if (candidates.empty()) return nullptr;

    // A draw on the line between two rows goes to the earlier one, and a draw of the whole sum to the last.
    float total = 0;
    for (const ChestsIronwakeDef* def : candidates) total += def->Weight;
    float draw = Random::Range(0.0f, total);
    // Walks the rows, taking each weight off the draw. With weights 5, 3 and 2, a draw of 6 passes
    // the first row, becomes 1, and falls within the second.
    for (const ChestsIronwakeDef* def : candidates) {
        if (draw <= def->Weight) return def;
        draw -= def->Weight;
    }
    // Rounding in the subtractions can leave the draw a hair above the last weight; a row is still
    // returned then.
    return candidates.front();
}

Ref<Chest> ChestSpawnSystem::SpawnChest(const ChestsIronwakeDef& chestDef, Vec3 spawnPosition) {
    const Ref<SceneObject> original = Caches::Chests().Get(chestDef.RequiredAds ? "ChestBlue" : "ChestGrey");
    const Ref<SceneObject> object = Instantiate(original, spawnPosition, Quat());
    const Ref<Chest> chest = object->GetComponent<Chest>();
    chest->ChestId = chestDef.Id;
    // Chest::OpenChest looks for this component to halt the countdown during a video, so the
    // lifetime must stay in it.
    object->AddComponent<DestroyObjectAfterTime>()->DestroyTime = static_cast<float>(_settings->ChestLifetimeTime());
    _battleEffects->ChestRespawnEffect(*object);
    return chest;
}

}  // namespace ironwake
