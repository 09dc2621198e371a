/*
 * Shows particles that are steered from outside through shared references. Waking collects the
 * child particle systems by name, and adding a particle emits one and hands its reference to the
 * caller. Once a frame the killed references are dropped, and each system's particles are matched
 * to the rest by index.
 */
#include "foundation/resources/particles_cache.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/math/rotation.h"
#include "engine/platform/application.h"
#include "engine/render/particles/particle_system.h"

namespace ironwake {
namespace {

// Size and rotation are written only when the reference asks for it; otherwise the particle keeps
// its own.
void Show(const ParticlesCacheReference& reference, Particle& particle) {
    particle.Position = reference.Position;
    particle.StartColor = reference.StartColor;
    if (reference.ApplyStartSize) particle.StartSize = reference.StartSize;
    if (reference.ApplyRotation) particle.Rotation = reference.Rotation;
}

}  // namespace

REGISTER_COMPONENT(ParticlesCache);

void ParticlesCache::Wake() {
    // Children without a particle system get no entry, and of two with the same name the later one
    // stays.
    for (SceneObject* child : Object().ChildrenView()) {
        child->SetLocalPosition(Vec3(0));
        child->SetLocalRotation(FromEuler(0, 0, 0));
        if (const Ref<ParticleSystem> system = child->GetComponent<ParticleSystem>())
            _cache[child->Name] = {system, {}};
    }
}

std::shared_ptr<ParticlesCacheReference> ParticlesCache::AddParticle(const std::string& name, Vec3 position,
                                                                     Vec3 rotation, bool applyRotation, Color color) {
    const auto found = _cache.find(name);
    if (found == _cache.end()) {
        Log::Error("Cache doesn't contain {}", name);
        return nullptr;
    }
    Entry& entry = found->second;
    // Sets only position and colour for now; the rotation follows at the next update, from the
    // reference.
    for (Particle& particle : entry.System->Emit(1)) {
        particle.Position = position;
        particle.StartColor = color;
    }
    const ParticlesCacheReference reference{.Position = position, .Rotation = rotation, .ApplyRotation = applyRotation};
    // The cache and the caller share the reference, so what the caller changes in it shows at the
    // next update. Setting Killed ends it.
    return entry.References.emplace_back(std::make_shared<ParticlesCacheReference>(reference));
}

// After the systems have moved, so that a particle that has just died of age is replaced before it is missed.
void ParticlesCache::OnEnable() {
    WhileEnabled(App().OnSettle, &ParticlesCache::UpdateEntries);
}

void ParticlesCache::UpdateEntries() {
    for (auto& [name, entry] : _cache) {
        // Dropping comes first, so that no particle is emitted or kept for a killed reference.
        entry.DropKilled();
        entry.ShowReferences();
    }
}

// The last reference fills each gap, and is itself looked at in the next frame.
void ParticlesCache::Entry::DropKilled() {
    // With B killed in A, B, C, the list becomes A, C. Order is not kept, so a reference may move
    // to another particle, which Show then overwrites.
    for (size_t i = 0; i < References.size(); ++i) {
        if (!References[i]->Killed) continue;
        References[i] = References.back();
        References.pop_back();
    }
}

void ParticlesCache::Entry::ShowReferences() {
    // Signed sizes let the difference go below zero: 5 references and 3 particles emit 2, while 3
    // references and 5 particles give -2 and expire the last two.
    const auto missing = static_cast<int>(std::ssize(References) - std::ssize(System->Particles()));
    if (missing > 0) System->Emit(missing);

    // Taken after Emit, so that the span covers the new particles as well.
    const std::span<Particle> particles = System->Particles();
    for (size_t i = 0; i < particles.size(); ++i) {
        if (i < References.size()) {
            Show(*References[i], particles[i]);
        } else {
            particles[i].RemainingLifetime = -1;
        }
    }
    // Clears the spare ones away before the frame is drawn.
    if (missing < 0) System->Simulate(0);
}

}  // namespace ironwake
