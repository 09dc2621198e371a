#pragma once

#include "battle/drones/drone_controller.h"

namespace ironwake {

class IDroneBeam;
class IronwakeSettingsModule;

// A drone that works on its target through a beam, for as long as it is on station.
class BeamDrone : public DroneController {
public:
    static void Fields(auto& self, auto&& field) {
        DroneController::Fields(self, field);
        field("beamEffect", self._beamEffect);
    }

protected:
    explicit BeamDrone(std::string beamEffect) : _beamEffect(std::move(beamEffect)) {}

private:
    virtual bool HasWork() const { return static_cast<bool>(Target()); }
    virtual void Work(Damagable& target, float seconds) = 0;

    void Act() final;
    void StopAttack() final;
    void ShowBeam();

    std::string _beamEffect;
    Ref<IDroneBeam> _laser;
};

// Mends its ship's hull.
class HealingDrone final : public BeamDrone {
public:
    HealingDrone() : BeamDrone("HealLaserEffect") {}

private:
    void Work(Damagable& target, float seconds) override;
};

// Mends its ship's armour.
class ArmorerDrone final : public BeamDrone {
public:
    ArmorerDrone() : BeamDrone("RepairLaserEffect") {}

private:
    void Work(Damagable& target, float seconds) override;
};

// Burns an enemy, and with the heavy laser skill leaves it weakened.
class AttackingDrone final : public BeamDrone {
public:
    AttackingDrone() : BeamDrone("HealLaserEffect") {}

private:
    bool HasWork() const override { return InAction(); }
    void Work(Damagable& target, float seconds) override;

    Injected<IronwakeSettingsModule> _settings;
};

}  // namespace ironwake
