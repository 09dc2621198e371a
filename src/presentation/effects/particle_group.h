#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace ironwake {

class ParticleSystem;

// The particle systems at and below an object, which an effect switches together.
class ParticleGroup {
public:
    ParticleGroup() = default;
    explicit ParticleGroup(const SceneObject& root, Inactive inactive = Inactive::Skip);

    bool IsEmpty() const { return _systems.empty(); }
    // Whether any of them is, in the sense of `ParticleSystem`.
    bool IsPlaying() const;
    bool IsAlive() const;

    void Play() const;
    // Ends the emission; particles live on.
    void Stop() const;

private:
    std::vector<Ref<ParticleSystem>> _systems;
};

}  // namespace ironwake
