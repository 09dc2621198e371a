/*
 * Gathers the particle systems of an object once, on construction, and then asks or switches that
 * list as a whole, so systems added to the object later are not part of it.
 */
#include "presentation/effects/particle_group.h"

#include <algorithm>

#include "engine/render/particles/particle_system.h"

namespace ironwake {

ParticleGroup::ParticleGroup(const SceneObject& root, Inactive inactive)
    : _systems(root.GetComponentsInChildren<ParticleSystem>(inactive)) {}

bool ParticleGroup::IsPlaying() const {
    return std::ranges::any_of(_systems, [](const auto& system) { return system->IsPlaying(); });
}

bool ParticleGroup::IsAlive() const {
    return std::ranges::any_of(_systems, [](const auto& system) { return system->IsAlive(WithChildren::No); });
}

void ParticleGroup::Play() const {
    // Nested systems are in the list themselves, so each is switched without its children, or they
    // would be started again through their parents.
    for (const Ref<ParticleSystem>& system : _systems) system->Play(WithChildren::No);
}

void ParticleGroup::Stop() const {
    for (const Ref<ParticleSystem>& system : _systems) system->Stop(WithChildren::No);
}

}  // namespace ironwake
