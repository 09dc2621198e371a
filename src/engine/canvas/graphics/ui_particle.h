#pragma once

#include "engine/canvas/drawing/sprite.h"
#include "engine/canvas/graphics/graphic.h"

namespace ironwake {

class ParticleSystem;

// Shows a particle system within the canvas, in its place among the widgets: the sparks off a pressed button.
// The particles are drawn as a sprite, and keep moving while the game stands still.
class UiParticle final : public Graphic {
public:
    UiParticle() { RaycastTarget = false; }

    static void Fields(auto& self, auto&& field) {
        Graphic::Fields(self, field);
        field("sprite", self._sprite);
        field("additive", self._isAdditive);
        field("scale", self._scale);
    }

    // Shows a copy of this system in place of the one on or below the object.
    void SetTemplate(Ref<ParticleSystem> effect);
    void Play();
    // Takes away the particles too.
    void Stop();
    bool IsPlaying() const;

private:
    void Wake() override;
    void LateUpdate() override;
    void Paint(Painter& painter, const Rect& rect) override;
    void ReadAhead(const Atlas& atlas) const override;

    void Adopt(Ref<ParticleSystem> system);

    std::shared_ptr<Sprite> _sprite;
    bool _isAdditive = true;
    // Canvas units to one of the system's.
    float _scale = 100;
    Ref<ParticleSystem> _system;
    bool _hadParticles = false;
};

}  // namespace ironwake
