/*
 * Sinks a destroyed ship. PlayTask starts the explosion, shakes the camera for the local player
 * and collects the buoyancy sensors, which FloodShip then takes from the list one by one, each
 * getting a FlodSensor routine of its own that drains its integrity. Meanwhile PhysicsStep limits
 * how fast the hull may turn, and releases the effect when the ship is gone.
 */
#include "presentation/effects/ships/ship_destroy_effect.h"

#include <algorithm>

#include "battle/ships/buoyancy_controller.h"
#include "battle/ships/buoyancy_sensor.h"
#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"
#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "foundation/math/random_choice.h"
#include "presentation/camera/ship_camera.h"
#include "presentation/effects/particle_effects.h"

namespace ironwake {

REGISTER_COMPONENT(ShipDestroyEffect);

Routine ShipDestroyEffect::PlayTask() {
    const auto explosion = GetEffect<ParentAttachedParticleEffect>("ShipExplosion");
    explosion->Parent = Target->Object();
    explosion->Play();
    if (Target->IsLocalPlayer) StartRoutine(ShakeCamera());

    // PhysicsStep takes an empty reference for a ship that is gone and ends the effect, so this is
    // set before the first wait of this task.
    _targetTransform = Target->Object();
    _targetRigidbody = Target->Model.Rigidbody;
    _buoyancySensors = Target->Model.BuoyancyController->Object().GetComponentsInChildren<BuoyancySensor>();
    // FloodShip divides by the number of sensors and looks for the nearest, so it needs at least
    // one.
    if (!_buoyancySensors.empty()) co_await FloodShip();
}

// The camera stays the shakier for it.
Routine ShipDestroyEffect::ShakeCamera() {
    constexpr float kIntensity = 0.3f;

    const Ref<ShipCamera> camera = ShipCamera::Instance();
    camera->CameraShake.PositionAmplitude *= 1.5f;
    co_await Seconds(Random::Range(0.05f, 0.2f));
    camera->ShakeOnce(0.35f, kIntensity);
    co_await Seconds(Random::Range(0.35f, 0.5f));
    camera->ShakeOnce(0.15f, kIntensity);
}

Routine ShipDestroyEffect::FloodShip() {
    constexpr float kLaterMinIntegrity = 0.3f;

    // With 10 sensors this is 2 s: the one nearest to the hit floods alone for 6 s, and the others
    // follow at random intervals scaled by those 2 s.
    const float delay = SinkDuration / static_cast<float>(_buoyancySensors.size());
    const float size = Target->Model.ShipLength;
    StartFlooding(GetNearestSensor(), SensorSinkSpeed, 0);
    co_await Seconds(delay * 3);

    while (!_buoyancySensors.empty()) {
        // The longer the ship, the slower its later sensors flood: at a length of 100 the factor
        // lies between 0.007 and 0.017.
        const float speed = Clamp(Random::Value(), 0.7f / size, 1.7f / size) * SensorSinkSpeed;
        StartFlooding(GetRandomSensor(), speed, kLaterMinIntegrity);
        co_await Seconds(delay * Random::Value());
    }
}

void ShipDestroyEffect::StartFlooding(Ref<BuoyancySensor> sensor, float speed, float minIntegrity) {
    StartRoutine(FlodSensor(sensor, speed, minIntegrity));
    // A sensor leaves the list as soon as its flooding starts, so none is picked twice and the
    // loop in FloodShip comes to an end. The routine keeps its own reference.
    std::erase(_buoyancySensors, sensor);
}

Routine ShipDestroyEffect::FlodSensor(Ref<BuoyancySensor> sensor, float speed, float minIntegrity) {
    constexpr float kDragDepth = -1;
    constexpr float kDrag = 0.1f;

    while (sensor && sensor->Integrity > 0) {
        // Each step takes a share of what is left, so at a speed of 0.07 about half remains after
        // 10 s. A sensor held at a minimum above 0 stays in the loop, and so goes on braking the
        // hull.
        sensor->Integrity = Clamp(sensor->Integrity * (1 - Time::Delta() * speed), minIntegrity, 1);
        if (const Vec3 position = sensor->Position(); position.y < kDragDepth) {
            const Vec3 braking = _targetRigidbody->GetPointVelocity(position) * (-Time::Delta() * kDrag);
            _targetRigidbody->AddForceAtPosition(braking, position, ForceMode::VelocityChange);
        }
        co_await NextFrame();
    }
}

// The further the ship has heeled, the more slowly it rolls on.
void ShipDestroyEffect::PhysicsStep() {
    constexpr float kMaxPitchAndYaw = 0.07f;
    constexpr float kMaxRoll = 0.6f;

    if (!_targetTransform) return Release();

    // An upright ship has an up.y of 1, which gives 0.9 and a roll limit of 0.81 * 0.6 = 0.486. On
    // its side it gets 0.05 and a limit of 0.0015, so it still creeps on.
    const float uprightness = Clamp(_targetTransform->Up().y - 0.1f, 0.05f, 1);
    const Vec3 limit(kMaxPitchAndYaw, kMaxPitchAndYaw, uprightness * uprightness * kMaxRoll);
    _targetRigidbody->AngularVelocity = glm::clamp(_targetRigidbody->AngularVelocity, -limit, limit);
}

Ref<BuoyancySensor> ShipDestroyEffect::GetNearestSensor() const {
    return std::ranges::min(_buoyancySensors, {}, [this](const Ref<BuoyancySensor>& sensor) {
        return SqrDistance(sensor->Position(), DestructionSource);
    });
}

Ref<BuoyancySensor> ShipDestroyEffect::GetRandomSensor() const {
    return RandomElement(_buoyancySensors);
}

Routine ShipDestroyEffect::TransformParticleTask(Ref<SceneObject> particle) {
    while (particle && _targetTransform) {
        particle->SetPosition(_targetTransform->Position());
        co_await NextFrame();
    }
}

}  // namespace ironwake
