#pragma once

#include "foundation/core/di/injected.h"
#include "foundation/runtime/singleton_behaviour.h"

namespace ironwake {

class AdsManager;
class Chest;
class Definitions;
class IBattleEffects;
class IronwakeSettingsModule;
class PlayerModule;
struct ChestsIronwakeDef;

// Sets a chest afloat to port of the player's ship from time to time, once the player has won their first fights.
class ChestSpawnSystem final : public SingletonBehaviour<ChestSpawnSystem> {
public:
    Ref<Chest> SpawnChest(const ChestsIronwakeDef& chestDef, Vec3 spawnPosition);

private:
    void Start() override;

    Routine SpawnLoop(float period);
    bool CanSpawn() const;
    const ChestsIronwakeDef* DrawChest() const;

    Injected<Definitions> _defs;
    Injected<IronwakeSettingsModule> _settings;
    Injected<AdsManager> _adsManager;
    Injected<PlayerModule> _playerModule;
    Injected<IBattleEffects> _battleEffects;
};

}  // namespace ironwake
