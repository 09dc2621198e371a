/*
 * Keeps a particle system running for the canvas and paints its particles as quads. The system is
 * found on or below the object in Wake, or copied in by SetTemplate, and either way passes through
 * Adopt, which turns off its own drawing. LateUpdate then advances it and asks for repaints while
 * there is something to show, and Paint reads the particles as they stand.
 */
#include "engine/canvas/graphics/ui_particle.h"

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/drawing/atlas.h"
#include "engine/render/particles/particle_quads.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(UiParticle);

void UiParticle::SetTemplate(Ref<ParticleSystem> effect) {
    // A system on this very object loses only its component, since destroying the object would
    // take this widget along. One further down goes with its whole object.
    if (_system && &_system->Object() == &Object()) {
        _system->DestroyComponent();
    } else if (_system) {
        _system->Object().Destroy();
    }
    Adopt(effect ? Instantiate(effect, Ref(Object())) : nullptr);
    if (_system) _system->Object().SetActive(true);
}

void UiParticle::Play() {
    if (_system) _system->Play();
}

void UiParticle::Stop() {
    if (!_system) return;
    _system->Stop();
    _system->Clear();
}

bool UiParticle::IsPlaying() const {
    return _system && _system->IsPlaying();
}

void UiParticle::Wake() {
    // A system already given by SetTemplate is kept.
    if (!_system) Adopt(Object().GetComponentInChildren<ParticleSystem>(Inactive::Include));
}

void UiParticle::Adopt(Ref<ParticleSystem> system) {
    _system = system;
    if (!system) return;
    system->IsDrawn = false;
    // Paint applies no transform but the scale, so positions have to be relative to the system.
    system->Settings.LocalSpace = true;
}

// The system itself moves on scaled time; this makes up the difference.
void UiParticle::LateUpdate() {
    // At a quarter of normal speed a frame of 0.02 s moves the system by 0.005, leaving 0.015 to
    // add. When time runs faster than normal the difference is negative and is skipped.
    const float missedTime = Time::UnscaledDelta() - Time::Delta();
    if (_system && missedTime > 0) _system->Simulate(missedTime);

    const bool hasParticles = _system && _system->IsAlive();
    // Repaints once more after the last particle has gone, to wipe it off the canvas.
    if (std::exchange(_hadParticles, hasParticles) || hasParticles) MarkStale();
}

void UiParticle::ReadAhead(const Atlas& atlas) const {
    if (_sprite) atlas.ReadAhead(_sprite);
}

void UiParticle::Paint(Painter& painter, const Rect&) {
    if (!_system) return;
    MeshBuilder quads;
    AppendParticleQuads(quads, _system->Particles(), _system->Look, Mat4(1));
    // Scaled for the largest particle: a size of 0.5 at 100 units over a sprite 50 wide gives 1.
    if (_sprite) painter.Use(_sprite, _system->Settings.Size.Max * _scale / _sprite->Size().x);
    painter.SetAdditive(_isAdditive);

    const auto corner = [&](size_t index) {
        const MeshVertex& vertex = quads.Vertices[index];
        const Vec4 tint = Vec4(vertex.Color.R, vertex.Color.G, vertex.Color.B, vertex.Color.A) / 255.0f;
        return Painter::Corner{Vec2(vertex.Position) * _scale, ToColor(tint) * GetColor(), vertex.Uv};
    };
    // A particle's vertices come row by row.
    for (size_t i = 0; i < quads.Vertices.size(); i += 4) {
        // Corners must go around the quad, so the last two are swapped; in row order its sides
        // would cross.
        painter.Quad({corner(i), corner(i + 1), corner(i + 3), corner(i + 2)});
    }
}

}  // namespace ironwake
