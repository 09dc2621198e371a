#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/curve.h"
#include "presentation/effects/visual_effect.h"

namespace ironwake {

class Collider;
class Material;
class ParticleSystem;
class ShipController;

// A dome over a ship, which assembles and then falls apart. Bursts light it up.
class EnergyShieldEffect : public VisualEffect {
public:
    static void Fields(auto& self, auto&& field) {
        field("assemblyTime", self.AssemblyTime);
        field("disassemblyTime", self.DisassemblyTime);
        field("shield", self.Shield);
    }

    float AssemblyTime = 2;
    float DisassemblyTime = 1;
    Ref<ShipController> Target;
    // Its object's scale becomes the dome's.
    Ref<Collider> Shield;

    // False when there is no room for another.
    virtual bool RegisterBurst(Vec3 worldPos, float scale) = 0;

protected:
    void Wake() override;

    virtual void SetFloatToMaterials(std::string_view name, float value);
    virtual void UpdateMaterial() = 0;

    std::shared_ptr<Material> _material;

private:
    void Update() override;
    Routine PlayTask() override;

    Routine Deploy(bool deploy);
};

// Draws each burst as a ring, and has an image in the water: its second child.
class EnergyShieldEffectHigh final : public EnergyShieldEffect {
public:
    static constexpr int MaxBurstsCount = 8;

    static void Fields(auto& self, auto&& field) {
        EnergyShieldEffect::Fields(self, field);
        field("burstAnimation", self.BurstAnimationMap);
    }

    // A burst's intensity, from its birth (0) to its end (1).
    Curve BurstAnimationMap;

    bool RegisterBurst(Vec3 worldPos, float scale) override;

private:
    struct Burst {
        Vec2 UVPos;
        float Scale;
        float Lifetime = 0;
    };

    void Wake() override;
    void SetFloatToMaterials(std::string_view name, float value) override;
    void UpdateMaterial() override;

    std::array<std::optional<Burst>, MaxBurstsCount> _currentBursts;
    std::shared_ptr<Material> _reflectionMaterial;
};

// Merely brightens as a whole for a while after a burst.
class EnergyShieldEffectLow final : public EnergyShieldEffect {
public:
    static void Fields(auto& self, auto&& field) {
        EnergyShieldEffect::Fields(self, field);
        field("minBrightness", self.MinBurstBrightnessDelta);
        field("maxBrightness", self.MaxBurstBrightnessDelta);
        field("disturbanceDamping", self.DisturbanceDamping);
        field("recoveryDamping", self.RecoveryDamping);
        field("maxLifeTime", self.MaxLifeTime);
    }

    float MinBurstBrightnessDelta = 0;
    float MaxBurstBrightnessDelta = 0;
    // How quickly it brightens, and dims again.
    float DisturbanceDamping = 0;
    float RecoveryDamping = 0;
    float MaxLifeTime = 2;

    bool RegisterBurst(Vec3 worldPos, float scale) override;

private:
    void UpdateMaterial() override;

    float _lifetime = 0;
    float _burstValue = 0;
};

// Now and then emits a particle inside a shield, which becomes a burst where it reaches the dome.
class EnergyShieldPSTriggers final : public Component {
private:
    void OnEnable() override;
    void Update() override;

    Ref<EnergyShieldEffect> _energyShieldEffect;
    Ref<ParticleSystem> _ps;
};

}  // namespace ironwake
