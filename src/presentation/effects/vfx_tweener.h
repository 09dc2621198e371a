#pragma once

#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace ironwake {

class Renderer;

// Animates its object's local pose and the numbers of materials along curves, from the start whenever it is enabled.
class VfxTweener final : public Component {
public:
    enum class TransformType { Position, Rotation, Scale };

    struct TweenData {
        float Duration = 1;
        bool Loop = false;
        ironwake::Curve Curve;
        float CurrentTime = 0;

        bool Active() const { return Loop || CurrentTime < Duration; }
        void Advance(float seconds);

        static void Fields(auto& self, auto&& field) {
            field("duration", self.Duration);
            field("loop", self.Loop);
            field("curve", self.Curve);
        }
    };

    // Its curve runs from 0 to 1 in a pass.
    struct TransformTween : TweenData {
        TransformType Target = TransformType::Position;
        // An axis whose factor is 0 is left alone.
        Vec3 ValueMultipliers{1};

        static void Fields(auto& self, auto&& field) {
            TweenData::Fields(self, field);
            field("target", self.Target);
            field("multipliers", self.ValueMultipliers);
        }
    };

    // Its curve runs over seconds.
    struct MaterialTween : TweenData {
        std::string TargetProperty;
        Ref<Renderer> TargetRenderer;

        static void Fields(auto& self, auto&& field) {
            TweenData::Fields(self, field);
            field("property", self.TargetProperty);
            field("renderer", self.TargetRenderer);
        }
    };

    static void Fields(auto& self, auto&& field) {
        field("transformTweens", self.TransformTweens);
        field("materialTweens", self.MaterialTweens);
    }

    std::vector<TransformTween> TransformTweens;
    std::vector<MaterialTween> MaterialTweens;

private:
    void OnEnable() override;
    void Update() override;

    void Apply(const TransformTween& tween);
};

// Spins its object about its own axes, even while the game stands still.
class SimpleRotationTransform final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("speed", self.Speed); }

    // Degrees a second.
    Vec3 Speed{0};

private:
    void Update() override;
};

}  // namespace ironwake
