/*
 * Applies the forces of the water to a ship, in one of two modes. FloatOnProbes gives each probe
 * its own lift and drag, while GlideOnSurface holds the body level and uses drag figures lumped
 * together beforehand. The scheduler calls RefreshOptOut to pick the mode, and SetBuoyancyOptOut
 * prepares the rigid body for it. Wake has to find at least one probe, since the sums are divided
 * by their number.
 */
#include "battle/ships/buoyancy_controller.h"

#include "battle/flow/game_manager.h"
#include "battle/ships/buoyancy_sensor.h"
#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"
#include "engine/physics/physics.h"
#include "foundation/math/geometry.h"

namespace ironwake {

REGISTER_COMPONENT(BuoyancyController);
REGISTER_COMPONENT(BuoyancyScheduler);

void BuoyancyController::Wake() {
    _sensors = Object().GetComponentsInChildren<BuoyancySensor>();
    _rigidbody = Object().GetComponentInParent<RigidBody>();
    _owner = Object().GetComponentInParent<ShipController>();

    const SceneObject& ship = _owner->Object();
    Vec3 offsets(0);
    for (const Ref<BuoyancySensor>& sensor : _sensors) {
        sensor->Owner = this;
        offsets += ship.InverseTransformDirection(sensor->Position() - ship.Position());
    }
    // The centre of mass sits at the mean offset of the probes in the ship's axes, shifted by the
    // marker's height. Probes placed evenly around the ship therefore float it level.
    _rigidbody->CenterOfMass = offsets / SensorCount() + kUp * CenterOfMass->LocalPosition().y;
    // A mass of 5000 gives a volume of 100. Half under water that displaces 50, which at density
    // 100 weighs 5000 again, so lift and weight balance.
    if (!UseManualVolume) Volume = _rigidbody->Mass / WaterDensity * 2;
}

void BuoyancyController::Start() {
    if (const auto scheduler = BuoyancyScheduler::Instance()) scheduler->Register(this);
}

void BuoyancyController::OnDestroy() {
    if (const auto scheduler = BuoyancyScheduler::Instance()) scheduler->Unregister(this);
}

float BuoyancyController::GetAverageDragMultiplier() const {
    float sum = 0;
    for (const Ref<BuoyancySensor>& sensor : _sensors) sum += sensor->GetDragMultiplier();
    return sum / SensorCount();
}

void BuoyancyController::PhysicsStep() {
    if (_optOut) {
        GlideOnSurface();
    } else {
        FloatOnProbes();
    }
}

void BuoyancyController::FloatOnProbes() {
    const SceneObject& ship = _owner->Object();
    const Vec3 forward = ship.Forward();
    const Vec3 right = ship.Right();
    const Vec3 up = ship.Up();

    Vec3 averageDrag(0);
    for (const Ref<BuoyancySensor>& sensor : _sensors) {
        // Both refreshes come first, so that the drag and submersion used below belong to this
        // step.
        sensor->RefreshDrag(*_rigidbody, forward, right, up);
        sensor->RefreshSubmersion();
        averageDrag += sensor->Drag / SensorCount();

        // Each probe carries an equal share: with 4 probes, a volume of 100 and a rate of 0.5, it
        // displaces 12.5.
        const float displaced = Volume * sensor->SubmersionRate / SensorCount();
        // Integrity scales the lift but not the drag. A probe at 0 no longer holds up its part of
        // the hull, and the ship settles on that side.
        const float lift = sensor->Integrity * displaced * WaterDensity * -Physics::kGravity.y;
        _rigidbody->AddForceAtPosition(kUp * lift, sensor->Position());
        _rigidbody->AddForceAtPosition(-sensor->Drag * (displaced * WaterDamping), sensor->SubmersionCenter());
    }
    // Applied as an acceleration, so RollCoeff heels a heavy ship as much as a light one.
    _rigidbody->AddRelativeTorque(kForward * -(RollCoeff * Dot(averageDrag, right)), ForceMode::Acceleration);
}

void BuoyancyController::GlideOnSurface() {
    const SceneObject& ship = _owner->Object();
    const Vec3 along = ship.Forward() * (Dot(_rigidbody->Velocity, ship.Forward()) * ForwardDrag);
    const Vec3 across = ship.Right() * (Dot(_rigidbody->Velocity, ship.Right()) * HorizontalDrag);
    const float yawDrag = _rigidbody->AngularVelocity.y * _optOutAngularDragShoulder;

    PinToSurface();
    // There are no submersion rates in this mode, so DampingAfloat assumes half: a volume of 100
    // gives 100 * 0.5 * 125 = 6250.
    _rigidbody->AddForce(-(along + across) * (_optOutDragMult * DampingAfloat()));
    _rigidbody->AddTorque(-kUp * (yawDrag * DampingAfloat()));
}

void BuoyancyController::PinToSurface() {
    SceneObject& body = _rigidbody->Object();
    body.SetPose(Flat(body.Position()), YawOnly(body.Rotation()));
}

void BuoyancyController::RefreshOptOut() {
    // Death ends the opt-out, which gives the ship back its gravity and its freedom to pitch, roll
    // and sink.
    SetBuoyancyOptOut(!_owner->IsLocalPlayer && !_owner->IsDead() && _owner->Model.IsAscend);
}

void BuoyancyController::SetBuoyancyOptOut(bool value) {
    // The work below belongs to the moment of change. The scheduler asks again and again, mostly
    // with the same answer.
    if (_optOut == value) return;
    _optOut = value;
    _rigidbody->FreezePosition = {.Y = value};
    _rigidbody->FreezeRotation = {.X = value, .Z = value};
    // Gravity goes together with the probes, because nothing lifts the ship while it is opted out.
    _rigidbody->UseGravity = !value;
    if (!value) return;

    // Measured once for each opt-out, so a later change in a probe's DragMult has no effect until
    // the next one.
    MeasureLumpedDrag();
    PinToSurface();
    // Drops the heave, pitch and roll left over from floating. Only the motion along the surface
    // and the yaw carry on.
    _rigidbody->Velocity = Flat(_rigidbody->Velocity);
    _rigidbody->AngularVelocity = kUp * _rigidbody->AngularVelocity.y;
}

// As the ship turns, a probe abeam moves along the hull, and one ahead or astern across it.
void BuoyancyController::MeasureLumpedDrag() {
    const SceneObject& ship = _owner->Object();
    _optOutDragMult = 0;
    _optOutAngularDragShoulder = 0;
    for (const Ref<BuoyancySensor>& sensor : _sensors) {
        const Vec3 lever = Flat(sensor->Position() - _rigidbody->WorldCenterOfMass());
        const float abeam = std::abs(Dot(lever, ship.Right()));
        const float ahead = std::abs(Dot(lever, ship.Forward()));
        _optOutDragMult += sensor->DragMult / SensorCount();
        // With the default drags, a probe 2 units abeam and 10 ahead adds (2 * 0.125 + 10 * 0.75)
        // * 0.5 = 3.875 for a DragMult of 1.
        _optOutAngularDragShoulder += (abeam * ForwardDrag + ahead * HorizontalDrag) * sensor->DragMult * 0.5f;
    }
}

void BuoyancyScheduler::UpdateObject(BuoyancyController& target) {
    // Outside a running game, or while the controller is disabled, the ship stays in the mode it
    // had.
    if (GameManager::GameInProgress() && target.IsEnabled()) target.RefreshOptOut();
}

}  // namespace ironwake
