#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace ironwake {

class ParticleSystem;

// One particle of a `ParticlesCache`, as its owner wants it drawn.
struct ParticlesCacheReference {
    Vec3 Position{0};
    Vec3 Rotation{0};
    // Set by the owner to give the particle up.
    bool Killed = false;
    bool ApplyRotation = false;
    bool AutoRespawn = false;
    Color StartColor = kClear;
    float StartSize = 0;
    bool ApplyStartSize = false;
};

// Draws any number of glows of one kind, such as lights on ships, with one particle system. Each child
// holds the system of the effect that it is named after.
class ParticlesCache final : public Component {
public:
    // Logs an error and returns null for an unknown effect.
    std::shared_ptr<ParticlesCacheReference> AddParticle(const std::string& name, Vec3 position, Vec3 rotation,
                                                         bool applyRotation, Color color);

private:
    // Particles and references are matched by their places, not by identity.
    struct Entry {
        Ref<ParticleSystem> System;
        std::vector<std::shared_ptr<ParticlesCacheReference>> References;

        void DropKilled();
        void ShowReferences();
    };

    void Wake() override;
    void OnEnable() override;
    void UpdateEntries();

    std::map<std::string, Entry> _cache;
};

}  // namespace ironwake
