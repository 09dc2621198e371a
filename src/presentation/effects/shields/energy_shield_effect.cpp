/*
 * Keeps a dome over a ship and animates its material. PlayTask runs assembly and collapse one
 * after the other, while Update moves the dome and lets the variant refresh its bursts.
 * RegisterBurst only records a burst; the variant's UpdateMaterial ages it and passes the outcome
 * to the shader each frame. `EnergyShieldPSTriggers` turns particles that leave the shield's
 * collider into further bursts.
 */
#include "presentation/effects/shields/energy_shield_effect.h"

#include <algorithm>

#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(EnergyShieldEffectHigh);
REGISTER_COMPONENT(EnergyShieldEffectLow);
REGISTER_COMPONENT(EnergyShieldPSTriggers);

void EnergyShieldEffect::Wake() {
    _material = GetComponent<MeshRenderer>()->OwnMaterial();
}

void EnergyShieldEffect::Update() {
    if (Target) {
        const SceneObject& ship = Target->Object();
        const Vec3 amidships = ship.Position() + ship.Forward() * Target->Model.ShipCenter.z;
        // Only the position without its height and the forward direction are passed on, so the
        // dome neither rises nor rolls with the hull.
        Object().SetPose(Flat(amidships), LookRotation(ship.Forward()));
    }
    UpdateMaterial();
}

Routine EnergyShieldEffect::PlayTask() {
    Object().SetLocalScale(Shield->Object().LocalScale());
    co_await Deploy(true);
    co_await Deploy(false);
    Target = {};
    Release();
}

Routine EnergyShieldEffect::Deploy(bool deploy) {
    const float duration = deploy ? AssemblyTime : DisassemblyTime;
    // At 1 both values mean a whole dome: assembly climbs to 1 and collapse falls from it. The one
    // that is not animated in this phase must therefore stay at 1.
    SetFloatToMaterials("_Assembly", 1);
    SetFloatToMaterials("_Disassembly", 1);

    float timeLeft = duration;
    while (timeLeft > 0) {
        timeLeft -= Time::Delta();
        // Half a second into an assembly of 2 s, the share left is 0.75 and `_Assembly` is 0.25.
        // The last step may run slightly past the end. With a duration of 0 the loop is not
        // entered, so nothing is divided by it.
        const float shareLeft = timeLeft / duration;
        SetFloatToMaterials(deploy ? "_Assembly" : "_Disassembly", deploy ? 1 - shareLeft : shareLeft);
        co_await NextFrame();
    }
}

void EnergyShieldEffect::SetFloatToMaterials(std::string_view name, float value) {
    _material->SetFloat(name, value);
}

void EnergyShieldEffectHigh::Wake() {
    EnergyShieldEffect::Wake();
    _reflectionMaterial = Object().Child(1)->GetComponent<MeshRenderer>()->OwnMaterial();
}

void EnergyShieldEffectHigh::SetFloatToMaterials(std::string_view name, float value) {
    EnergyShieldEffect::SetFloatToMaterials(name, value);
    _reflectionMaterial->SetFloat(name, value);
}

// The dome's texture is laid on from above: its top is the middle, and its foot a circle that touches the edges.
bool EnergyShieldEffectHigh::RegisterBurst(Vec3 worldPos, float scale) {
    const auto free = std::ranges::find_if(_currentBursts, [](const auto& burst) { return !burst; });
    // With every slot taken, the new burst is turned away and the running ones go on.
    if (free == _currentBursts.end()) return false;

    // A point 45 degrees off the top lies 0.25 from the middle of the texture, so towards +x it
    // lands at (0.75, 0.5).
    const Vec3 local = Object().InverseTransformPoint(worldPos);
    *free = Burst{.UVPos = 0.5f + Normalized(ToXZ(local)) * (0.5f * Angle(local, kUp) / 90), .Scale = scale};
    return true;
}

void EnergyShieldEffectHigh::UpdateMaterial() {
    constexpr float kBurstSeconds = 2;

    std::array<Vec4, MaxBurstsCount> shaderData;
    for (size_t i = 0; i < shaderData.size(); ++i) {
        std::optional<Burst>& burst = _currentBursts[i];
        // Lifetime is a share of the 2 s, so half a second adds 0.25. Past 1 the slot is freed and
        // sends zeros, which wipe the old burst from the shader's array.
        if (burst) burst->Lifetime += Time::Delta() / kBurstSeconds;
        if (burst && burst->Lifetime > 1) burst.reset();
        shaderData[i] = burst ? Vec4(burst->UVPos, BurstAnimationMap.Evaluate(burst->Lifetime), burst->Scale) : Vec4(0);
    }
    _material->SetVectorArray("_Bursts", shaderData);
}

bool EnergyShieldEffectLow::RegisterBurst(Vec3, float) {
    // Another burst restarts the time and does not add to it.
    _lifetime = MaxLifeTime;
    return true;
}

void EnergyShieldEffectLow::UpdateMaterial() {
    _lifetime = std::max(_lifetime - Time::Delta(), 0.0f);
    const bool isDisturbed = _lifetime > 0;
    const float damping = isDisturbed ? DisturbanceDamping : RecoveryDamping;
    // Closes a share of the gap each frame: with a damping of 5 and frames of 0.02 s, the value
    // goes from 0 to 0.1 and then to 0.19.
    _burstValue = Lerp(_burstValue, isDisturbed ? 1 : 0, damping * Time::Delta());
    _material->SetFloat("_Brightness", Lerp(MinBurstBrightnessDelta, MaxBurstBrightnessDelta, _burstValue));
}

void EnergyShieldPSTriggers::OnEnable() {
    _energyShieldEffect = Object().GetComponentInParent<EnergyShieldEffect>();
    _ps = GetComponent<ParticleSystem>();
}

void EnergyShieldPSTriggers::Update() {
    constexpr float kParticlesASecond = 0.5f;
    constexpr float kBurstScale = 0.25f;

    // A chance per frame that scales with its length: 0.01 at 0.02 s, which makes one particle
    // every two seconds on average.
    if (Random::Value() < kParticlesASecond * Time::Delta()) _ps->Emit(1);

    for (Particle& particle : _ps->Particles()) {
        // The collider and RegisterBurst both work in world space.
        const Vec3 position = _ps->Settings.LocalSpace ? Object().TransformPoint(particle.Position) : particle.Position;
        if (_energyShieldEffect->Shield->Contains(position)) continue;
        // Ends the particle, which would otherwise still be outside on the next frame and set off
        // another burst.
        particle.RemainingLifetime = 0;
        _energyShieldEffect->RegisterBurst(position, kBurstScale);
    }
}

}  // namespace ironwake
