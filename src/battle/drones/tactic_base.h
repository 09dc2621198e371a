#pragma once

#include "base/event.h"
#include "battle/drones/patrol.h"
#include "engine/scene/scene_object.h"

namespace ironwake {

class DroneController;
class DroneMovementController;
class ShipController;

// A way to place a drone by the size of the ship that it attends. It only proposes: whoever uses it hands its two
// points to the flight model. No drone does at present.
class TacticBase : public IPatroller {
public:
    // Puts the drone beside its owner.
    TacticBase(Ref<ShipController> owner, DroneController& droneController);
    virtual ~TacticBase() = default;

    Vec3 TargetMovePosition{0};
    Vec3 TargetViewPoisition{0};
    Event<> onDroneDestroyed;

    virtual void Update() { _moveTask.Step(*this); }
    void SetTarget(Ref<ShipController> target);

    bool IsDroneInPosition() const override;
    float GetPatrolWaitTime() const override;
    virtual void UpdateTargetPosition();

private:
    void ChooseStation() final { UpdateTargetPosition(); }
    static Vec3 GetRandomOffset(const ShipController& target);

    Ref<ShipController> _owner;
    Ref<DroneMovementController> _moveController;
    Ref<ShipController> _moveTarget;
    Patrol _moveTask;
};

}  // namespace ironwake
