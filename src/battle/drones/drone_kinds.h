#pragma once

#include "battle/drones/drone_controller.h"
#include "shared_logic/definitions/stat_records.h"

namespace ironwake {

class Definitions;
class IronwakeSettingsModule;
class ProjectilePool;

// Flies at its target and blows itself up.
class KamikadzeDrone final : public DroneController {
public:
    static void Fields(auto& self, auto&& field) {
        DroneController::Fields(self, field);
        field("explosionRadius", self._explosionRadius);
    }

private:
    void Act() override;

    float _explosionRadius = 5;
};

// Fires its guns in turn, each with its share of the drone's power.
class MachinegunDrone final : public DroneController {
public:
    static void Fields(auto& self, auto&& field) {
        DroneController::Fields(self, field);
        field("weaponDefId", self._weaponDefId);
        field("shotCooldown", self._shotCooldown);
    }

private:
    void Wake() override;
    void Act() override;

    void Shoot();
    HitInfo RollHit() const;

    std::string _weaponDefId;
    float _shotCooldown = 0.25f;
    WeaponStatsIronwake _weaponDef;
    size_t _firepoint = 0;
    double _lastShotTime = 0;

    Injected<Definitions> _definitions;
    Injected<ProjectilePool> _projectilePool;
};

// Earns coins every few seconds, wherever it is.
class MiningDrone final : public DroneController {
private:
    void Wake() override;
    void Act() override;

    void Mine();

    float _miningTimer = 0;
    int _miningPeriod = 5;
    Injected<IronwakeSettingsModule> _settings;
};

}  // namespace ironwake
