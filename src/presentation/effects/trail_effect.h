#pragma once

#include <vector>

#include "battle/stage/battle_effects.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "presentation/effects/visual_effect.h"

namespace ironwake {

class TrailRenderer;

// The tracer, smoke or wake of a projectile. It rides on its carrier until it is detached, and then stays where it is
// for as long as its longest trail takes to fade.
class TrailEffect final : public VisualEffect, public ITrail {
public:
    void Attach(SceneObject& target);
    void Detach() override;

private:
    void Wake() override;
    Routine PlayTask() override;

    std::vector<Ref<TrailRenderer>> _trails;
    bool _attached = false;
    float _lifetime = 0;
};

// Changes the width and tint of a whole trail over a random lifetime, which starts whenever it is enabled.
class TrailLifetimeAnimation final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("minLifetime", self.MinLifetime);
        field("maxLifetime", self.MaxLifetime);
        field("widthOverLifetime", self.WidthOverLifetime);
        field("colorOverLifetime", self.ColorOverLifetime);
    }

    float MinLifetime = 1;
    float MaxLifetime = 1;
    Curve WidthOverLifetime = Curve::Constant(1);
    Gradient ColorOverLifetime;

private:
    void Wake() override;
    void OnEnable() override;

    Routine Animate(float lifetime);
    void Apply(float fraction);

    Ref<TrailRenderer> _trail;
    Gradient _sourceGradient;
};

}  // namespace ironwake
